// The core's messages in the person's language: the English format of the message's
// identifier is looked up in the translation context "Core" before its parts are filled in.
// Without a translation the English stays.
#pragma once

#include "host/Message.h"

#include <QString>

namespace korvan::ui {

QString trMessage(const Message& message);

// The listing of every format in the order of Messages.def, written out for lupdate
// (which does not expand the table's macros); a test holds it to the table.
std::span<const char* const> messageListing();

} // namespace korvan::ui
