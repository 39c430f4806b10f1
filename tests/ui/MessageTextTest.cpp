// The core's messages as data: the English the terminal shows, the listing lupdate reads,
// and the German of every identifier, filled in without touching the parts.
#include "ui/tools/MessageText.h"

#include "host/Message.h"
#include "host/Outcome.h"
#include "platform/Wording.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <cerrno>
#include <gtest/gtest.h>
#include <set>

using korvan::Message;
using korvan::MessagePart;
using korvan::MsgId;

namespace {

QByteArray translationKey(const char* english)
{
    return QByteArray(english).replace("\r\n", "\n");
}

QSet<QString> places(const QString& text)
{
    QSet<QString> out;
    static const QRegularExpression place(QStringLiteral("%[1-9]"));
    for (auto it = place.globalMatch(text); it.hasNext();)
        out << it.next().captured(0);
    return out;
}

TEST(MessageEnglish, fillsEachPlaceOnceAndLeavesThePartsAsWritten)
{
    const korvan::platform::Status full =
        korvan::platform::Status::system(ENOSPC, "Cannot write", "C:\\TA\\x.txt");
    struct Case
    {
        Message message;
        std::string english;
    } cases[] = {
        // A place marker inside a part is the part's own text.
        {Message(MsgId::CleanRecordNotRemoved, "C:\\%2\\Clean.txt", full),
         "Korvan could not remove the record of the clean \"C:\\%2\\Clean.txt\".\r\n\r\n" +
             full.message()},
        // Numbers, nested messages, and a place past the parts kept as it stands.
        {Message(MsgId::MovesFailed, Message(MsgId::ApplyIncomplete), 2, 7),
         "Korvan could not lay in the whole setup: 2 of 7 files could not be moved:%4"},
        {Message(MsgId::Sequence, "\r\n    ", Message(MsgId::UndoChangedItem, "a"), "\r\n    ",
                 Message(MsgId::UndoNotBackItem, "b")),
         "\r\n    changed: a\r\n    not back: b"},
        {Message(MsgId::Empty), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(korvan::english(c.message), c.english);
}

// A failure worded by a message or by one of the platform's formats: its text and its code
// as before, and the words it came from kept for a host that translates.
TEST(MessageEnglish, aWordedFailureKeepsItsTextCodeAndWords)
{
    using korvan::platform::Status;
    namespace wording = korvan::platform::wording;
    const Status staged = korvan::failure(Message(MsgId::NoFreeTemporaryName, "C:\\TA\\Korvan"),
                                          std::errc::file_exists);
    EXPECT_EQ(staged.message(), "No free name for a temporary folder in \"C:\\TA\\Korvan\"");
    EXPECT_TRUE(staged.is(std::errc::file_exists));
    ASSERT_NE(korvan::messageOf(staged), nullptr);

    const Status shortCopy =
        Status::formatted(std::errc::io_error, wording::kCopyShort, {"a %2", "1", "2"});
    const Status moved = Status::formatted(wording::kCannotMoveBecause, {"a %2"}, shortCopy);
    EXPECT_EQ(moved.message(),
              "Cannot move \"a %2\": The copy of \"a %2\" came out 1 of 2 bytes long");
    EXPECT_TRUE(moved.is(std::errc::io_error));
    const MessagePart part(moved);
    ASSERT_EQ(part.kind, MessagePart::Kind::Nested);
    EXPECT_EQ(part.nested->id(), MsgId::PlatformCannotMoveBecause);
    EXPECT_EQ(korvan::english(part), moved.message());
    // A failure the core no longer words is no success.
    EXPECT_FALSE(korvan::failure(Message(MsgId::Empty)).ok());

    // Every format the platform words a failure by is a message the window can translate.
    std::set<std::string> formats;
    for (const auto& text : korvan::messageTable())
        formats.insert(text.english);
    for (const char* format : wording::kAll)
        EXPECT_EQ(formats.count(format), 1u) << format;
    // So is the system's reason of every failure a file call meets.
    for (const std::errc e : {std::errc::operation_not_permitted,
                              std::errc::no_such_file_or_directory,
                              std::errc::interrupted,
                              std::errc::io_error,
                              std::errc::bad_file_descriptor,
                              std::errc::resource_unavailable_try_again,
                              std::errc::not_enough_memory,
                              std::errc::permission_denied,
                              std::errc::device_or_resource_busy,
                              std::errc::file_exists,
                              std::errc::cross_device_link,
                              std::errc::not_a_directory,
                              std::errc::is_a_directory,
                              std::errc::invalid_argument,
                              std::errc::too_many_files_open_in_system,
                              std::errc::too_many_files_open,
                              std::errc::text_file_busy,
                              std::errc::file_too_large,
                              std::errc::no_space_on_device,
                              std::errc::read_only_file_system,
                              std::errc::too_many_links,
                              std::errc::broken_pipe,
                              std::errc::filename_too_long,
                              std::errc::directory_not_empty,
                              std::errc::too_many_symbolic_link_levels,
                              std::errc::not_supported,
                              std::errc::operation_canceled,
                              std::errc::timed_out,
                              std::errc::value_too_large,
                              std::errc::function_not_supported,
                              std::errc::illegal_byte_sequence,
                              std::errc::no_lock_available})
        EXPECT_EQ(formats.count(std::make_error_code(e).message()), 1u)
            << std::make_error_code(e).message();
}

// A step's failure as an outcome: the platform's Status keeps its text byte for byte, and a
// Status that went well is no failure.
TEST(MessageEnglish, anOutcomeOfAStatusSaysWhatTheStatusSaid)
{
    const auto full = korvan::platform::Status::system(ENOSPC, "Cannot write", "C:\\TA\\x.txt");
    const korvan::Outcome<void> failed = full;
    ASSERT_FALSE(failed);
    EXPECT_EQ(korvan::english(failed.failure()), full.message());
    EXPECT_TRUE(korvan::Outcome<void>(korvan::platform::Status()));
    const korvan::Outcome<int> refused = Message(MsgId::SetupCutShort);
    ASSERT_FALSE(refused);
    EXPECT_EQ(korvan::english(refused.failure()), "The setup file ends early: it is cut short.");
    EXPECT_EQ(korvan::english(korvan::Outcome<int>(full).failure()), full.message());
}

TEST(MessageListing, holdsEveryFormatOfTheTableForTheTranslationTools)
{
    std::vector<std::string> expected;
    for (const auto& text : korvan::messageTable())
        if (*text.english)
            expected.push_back(translationKey(text.english).toStdString());
    std::vector<std::string> listed;
    for (const char* text : korvan::ui::messageListing())
        listed.push_back(text);
    // After a change to host/Messages.def: scripts/message-listing.
    EXPECT_EQ(listed, expected);
}

class GermanMessages : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(translator_.load(QStringLiteral(":/i18n/korvan_de.qm")));
        QCoreApplication::installTranslator(&translator_);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&translator_); }
    QTranslator translator_;
};

TEST_F(GermanMessages, coverEveryIdentifierWithItsPlaces)
{
    for (const auto& text : korvan::messageTable()) {
        const QByteArray key = translationKey(text.english);
        if (!QString::fromUtf8(key).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
            continue; // places and line breaks alone: nothing to translate
        const QString german = translator_.translate("Core", key.constData());
        EXPECT_FALSE(german.isEmpty()) << text.name << ": no German";
        EXPECT_EQ(places(german), places(QString::fromUtf8(key))) << text.name;
    }
}

TEST_F(GermanMessages, translateTheFormatThenFillInThePartsAndTheSystemsReason)
{
    // The places in a path are the path's; the platform's step and reason are translated.
    const korvan::platform::Status full =
        korvan::platform::Status::system(ENOSPC, "Cannot write", "C:\\TA\\%1.txt");
    const Message message(MsgId::CleanRecordNotWritten, "C:\\TA\\%2\\Clean.txt", full);
    EXPECT_EQ(korvan::ui::trMessage(message).toStdString(),
              "Korvan konnte den Bericht der Bereinigung „C:\\TA\\%2\\Clean.txt“ nicht schreiben, "
              "darum wurde nichts verschoben.\n\n„C:\\TA\\%1.txt“ lässt sich nicht schreiben: Auf "
              "dem Gerät ist kein Speicherplatz mehr frei");
    // A failure the platform words itself, inside one it passes on, inside a message.
    using korvan::platform::Status;
    namespace wording = korvan::platform::wording;
    const Status moved = Status::formatted(
        wording::kCannotMoveBecause, {"C:\\TA\\%1"},
        Status::formatted(std::errc::io_error, wording::kCopyShort, {"C:\\TA\\%1", "1", "2"}));
    EXPECT_EQ(korvan::ui::trMessage(Message(MsgId::MoveFailure, "a to b", moved)).toStdString(),
              "a to b: „C:\\TA\\%1“ lässt sich nicht verschieben: Die Kopie von „C:\\TA\\%1“ ist 1 "
              "von 2 Bytes lang geworden");
    // A reason the program words itself is looked up whole, else kept as it came.
    EXPECT_EQ(korvan::ui::trMessage(
                  Message(MsgId::Sequence, MessagePart::reason("Its content makes no sense.")))
                  .toStdString(),
              korvan::ui::trMessage(Message(MsgId::CleanRecordSenseless)).toStdString());
    EXPECT_EQ(korvan::ui::trMessage(Message(MsgId::Sequence, MessagePart::reason("made up")))
                  .toStdString(),
              "made up");
}

} // namespace
