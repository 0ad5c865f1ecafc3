#include "game/progress/FileTroubleTexts.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace afterhours {
namespace {

std::string FileNameOf(const std::string& name) {
    return std::filesystem::path(name).filename().string();
}

// What the file holds, as the player knows it.
std::string WhatItHolds(const std::string& name) {
    if (name.starts_with("Saves/save_")) {
        const size_t digits = name.find_first_of("0123456789");
        return Format("《熄灯之后》的存档 {0}", name.substr(digits, name.find('.') - digits));
    }
    if (name == "preferences.json") return "设置和《放学以后》的存档";
    if (name == "LifetimeGameStats.json") return "累计统计";
    if (name == "NewAchievementData.json") return "《熄灯之后》的成就";
    if (name == "AchievementData.json") return "《放学以后》的成就";
    return name;
}

// What a damaged file without a good copy costs the player, as they will see it.
std::string WhatIsLost(const std::string& name) {
    if (name.starts_with("Saves/save_")) return "这个存档读不出来了";
    if (name == "preferences.json") return "设置回到了默认，《放学以后》的存档也读不出来了";
    if (name == "LifetimeGameStats.json") return "累计统计只好从零算起";
    if (name.ends_with("AchievementData.json")) return "这些成就只好重新解锁";
    return "里面的内容只好从头来过";
}

// `folder` names the place where the game writes, as the player would look for it.
std::string CauseText(FileCause cause, std::string_view folder = "存档文件夹") {
    switch (cause) {
        case FileCause::NoSpace: return "存储空间好像满了，腾出一些地方就好";
        case FileCause::NotWritable: return Format("{0}不让写入，请检查它的权限", folder);
        case FileCause::InTheWay: return Format("{0}里有个同名的文件或文件夹挡着，把它挪开就好", folder);
        default: return "磁盘好像出了点问题，请检查一下它";
    }
}

// What a file gone from outside and put back means to the player: nothing is lost, but one they deleted on purpose
// needs its good copy deleted too. In its place there may have been a link to a drive that is not mounted.
std::string MissingText(const FileTrouble& trouble) {
    if (!trouble.keptAs.empty())
        return Format("原处的链接指向的文件找不到了，链接改名为 {0}，留在原处。", FileNameOf(trouble.keptAs));
    return Format("若是你有意删掉的，请把旁边的 {0}.good 也删掉。", FileNameOf(trouble.name));
}

// The cause and its remedy on lines of their own, for the narrow pane beside a list of saves.
std::string CauseLines(FileCause cause) {
    return Replace(CauseText(cause), "，", "，\n") + "。";
}

}  // namespace

std::string FileTroubleText(const FileTrouble& trouble) {
    const std::string what = WhatItHolds(trouble.name);
    const std::string kept = trouble.keptAs.empty() ? "坏掉的文件还在原处。"
                             : trouble.copyKeptAs.empty()
                                 ? Format("坏掉的文件改名为 {0}，留在原处。", FileNameOf(trouble.keptAs))
                                 : Format("坏掉的文件改名为 {0}，它的备份也坏了，改名为 {1}，都留在原处。",
                                          FileNameOf(trouble.keptAs), FileNameOf(trouble.copyKeptAs));
    switch (trouble.kind) {
        case FileTrouble::Kind::WriteFailed:
            return Format("没能保存{0}：{1}。\n游戏可以接着玩，之后会再试着保存。", what, CauseText(trouble.cause));
        case FileTrouble::Kind::DeleteFailed: return Format("没能删掉{0}：{1}。", what, CauseText(trouble.cause));
        case FileTrouble::Kind::Restored:
            return Format("有个文件坏了：{0}。\n已换回上次保存时完好的那份。{1}", what, kept);
        case FileTrouble::Kind::Missing:
            return Format("有个文件不见了：{0}。\n已换回上次保存时完好的那份。{1}", what, MissingText(trouble));
        case FileTrouble::Kind::Lost:
            return Format("有个文件坏了：{0}。\n没有完好的备份，{1}。{2}", what, WhatIsLost(trouble.name), kept);
    }
    return what;
}

std::string DamagedPartText() {
    return "存档里有一部分读不出来：有的同学或东西回到了一开始的样子。\n其余的进度都还在，可以接着玩。";
}

std::string FailedSaveText(int slot, FileCause cause) {
    return Format("没能保存到槽位 {0}。\n{1}\n弄好以后再保存一次就行。", slot, CauseLines(cause));
}

std::string FailedDeleteText(int slot, FileCause cause) {
    return Format("没能删掉存档 {0}。\n{1}\n弄好以后再删一次就行。", slot, CauseLines(cause));
}

std::string DataFolderText(const DataFolderError& error) {
    if (error.folder.empty()) return "找不到可以保存游戏的文件夹。\n请用 --data-dir 指定一个文件夹再启动。";
    return Format("没法在这个文件夹里保存游戏：\n{0}\n{1}。\n也可以用 --data-dir 换一个文件夹再启动。",
                  error.folder.string(), CauseText(error.cause, "这条路径"));
}

}  // namespace afterhours
