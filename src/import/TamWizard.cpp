/*
 * Drives a three-step conversion: step 1 fixes the type and pattern, step 2 takes a file and
 * converts it, step 3 follows with the list of created files. A failed check tells the user and
 * returns with the step unchanged. Step 2 relies on the type, pattern and target kind that step 1
 * stored.
 */
#include "import/TamWizard.h"

#include "import/WizardRules.h"

namespace korvan::importer {

namespace {
using catalogue::ReleaseKind;
const std::array<KvnKindItem, 6> kKvnKinds{{
    {"KVN TC", ReleaseKind::TC},
    {"KVN AI", ReleaseKind::AI},
    {"KVN Race", ReleaseKind::Race},
    {"KVN Mod", ReleaseKind::Mod},
    {"KVN Map", ReleaseKind::Map},
    {"KVN Unit", ReleaseKind::Unit},
}};
} // namespace

const std::array<KvnKindItem, 6>& kvnKindItems()
{
    return kKvnKinds;
}

bool hasTamExtension(const std::string& path, const std::string& pattern)
{
    // A pattern of two characters or fewer gives an empty extension, which every path matches.
    const std::string extension = pattern.size() > 2 ? pattern.substr(2) : std::string();
    return path.size() >= extension.size() &&
           path.compare(path.size() - extension.size(), extension.size(), extension) == 0;
}

TamWizard::TamWizard(const fs::FileOps& files, std::string taDir)
    : files_(files), taDir_(std::move(taDir))
{
    GotoStep(1);
}

void TamWizard::cmd1Next_Click()
{
    if (!cbo1TAMtype || !cbo1KVNtype) {
        files_.host().tell(Message(MsgId::TamTypesMissing));
        return;
    }
    targetKind = *cbo1KVNtype;
    tamType = *cbo1TAMtype;
    tamTypeName = tamInfo(tamType).typeName;
    tamPattern = tamInfo(tamType).pattern;
    // For example "TAM Total Conversion (*.tc)", a reminder that fails the extension check because
    // it ends in ")".
    txt2Loc = tamTypeName + " (" + tamPattern + ")";
    txt2LocUnset = false;
    // A name picked on an earlier pass must not accompany the next file.
    dataFileName.clear();
    GotoStep(2);
}

void TamWizard::cmd2Browse_Chosen(const std::string& path, const std::string& fileName)
{
    txt2Loc = path;
    txt2LocUnset = false;
    if (!fileName.empty()) {
        dataFileName = fileName;
    } else {
        const size_t cut = path.find_last_of('\\');
        dataFileName = cut == std::string::npos ? path : path.substr(cut + 1);
    }
}

void TamWizard::cmd2Next_Click()
{
    if (!files_.DoesFileExist(txt2Loc)) {
        files_.host().tell(Message(MsgId::TamNoFile));
        return;
    }
    if (!hasTamExtension(txt2Loc, tamPattern)) {
        files_.host().tell(Message(MsgId::TamWrongExtension));
        return;
    }
    lst3files.clear();
    TamJob job;
    job.taDir = taDir_;
    job.targetKind = targetKind;
    job.dataFile = txt2Loc;
    job.dataFileName = dataFileName;
    lastReport = convertTAM(tamType, job, files_);
    lst3files = std::move(job.lst3files);
    // Reached even when the conversion was incomplete; lastReport holds the outcome.
    GotoStep(3);
}

} // namespace korvan::importer
