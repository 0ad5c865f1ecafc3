/*
 * Plays a quarrel that ends in a three-way choice, and turns the chosen ruling into changes to the
 * night. Accusation leads into Hearing, whose options each lead to one ruling, and each ruling
 * ends in a Verdict_ method that looks students up by name to change affection, expel one of them
 * or use up an item. A missing student, stat block or item is logged and that step left out, while
 * the story goes on.
 */
#include "game/cast/scenes/Story_FurryTrial.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/cast/scenes/Staging.h"
#include "game/items/CharacterStats.h"
#include "game/items/InventoryManager.h"
#include "game/night/NightGameManager.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {
namespace {

constexpr float WinnerAffection = 40;
// Given to both sides, so a compromise hands out 20 + 20 = 40, as much as the single winner gets.
constexpr float CompromiseAffection = 20;

// Logs and answers false in one go, so each check in ConsumeCatEar can refuse with a single
// return.
bool Refuse(std::string_view reason) {
    Log::Warning("[Story_FurryTrial] {0}", reason);
    return false;
}

}  // namespace

void Story_FurryTrial::Describe(Fields& fields) {
    CodeBasedNodeGraph::Describe(fields);
    // The two student names are what the verdicts search by. The speaker labels in the dialogue
    // are literals, so a changed name changes who is rewarded or expelled, not who is shown
    // speaking.
    fields("quenbyStudentName", quenbyStudentName)("oskwinStudentName", oskwinStudentName)("portraitMe", portraitMe);
    fields("portraitQuenby", portraitQuenby)("portraitOskwin", portraitOskwin);
    fields("portraitQuenbyGlad", portraitQuenbyGlad)("portraitQuenbyAlarmed", portraitQuenbyAlarmed);
    fields("portraitQuenbySad", portraitQuenbySad)("portraitOskwinGlad", portraitOskwinGlad);
    fields("portraitOskwinAghast", portraitOskwinAghast);
    fields("catEarItem", catEarItem);
}

CodeNode* Story_FurryTrial::BuildStoryTree() {
    return Accusation().Head();
}

CodeNode& Story_FurryTrial::Accusation() {
    return NewDialogue("铁霜", "站住！何方福瑞，竟敢在本神面前吃薯片！", portraitOskwin)
        .Say("墨枝", "咔嚓。……谁？我吗？", portraitQuenby)
        .Say("铁霜", "这屋里还有第二个头上长耳朵的吗？", portraitOskwin)
        .Say("铁霜", "……长在头顶上的！猫的！")
        .Say("墨枝", "这是配饰啦，跟你身上那床被子一个性质喵。", portraitQuenby)
        .Say("铁霜", "这是法袍！而且你刚才喵了！大家都听见了！", portraitOskwin)
        .Say("铁霜", "待本神施展鉴定之术……嘛哩嘛哩……进位……再除以二……")
        .Say("铁霜", "福瑞化进度百分之八十七！天亮之前，你就要开始掉毛了！")
        .Say("墨枝", "还有这种好事？那是不是就不用穿秋裤了喵？", portraitQuenbyGlad)
        .Say("铁霜", "执迷不悟。看来只能净化了。", portraitOskwin)
        .Say("铁霜", "以晾衣杆之名，唤酒店中央空调之力——")
        .Say("铁霜", "终极奥义·大粘毛滚筒之术！")
        .Say("墨枝", "喵啊啊啊！杆子！杆子戳到灯了！", portraitQuenbyAlarmed)
        .Then(Hearing());
}

// The rulings are built as arguments of Choose, so all three exist before the player picks. Their
// verdicts sit in lambdas until a branch is played.
CodeNode& Story_FurryTrial::Hearing() {
    return NewDialogue("我", "住手！那灯坏了扣的是我的押金！", portraitMe)
        .Say("我", "有话好好说。我宣布，502临时法庭现在开庭，拖鞋就是法槌。")
        .Say("我", "啪。原告，陈述你的诉求。")
        .Say("铁霜", "本神只有一个要求：今天，这屋里不许有福瑞！", portraitOskwin)
        .Say("墨枝", "那过了十二点是不是就行了？", portraitQuenby)
        .Say("铁霜", "闭嘴！不许钻本神的空子！", portraitOskwin)
        .Say("我", "肃静。被告，你有什么要辩护的？", portraitMe)
        .Say("墨枝", "喵。", portraitQuenby)
        .Say("墨枝", "辩护完毕。谁走谁留，全听法官大人的——您怎么判？")
        .Choose("异议！我有折中方案，该如何判决？",
                {{"赶走墨枝", RuleForOskwin()}, {"驱逐铁霜", RuleForQuenby()}, {"销毁猫耳", Compromise()}});
}

// The verdict is the last node and is marked EvenWhenSkipped, so that skipping the talk does not
// lose its result. The other two rulings end the same way.
CodeNode& Story_FurryTrial::RuleForOskwin() {
    return NewDialogue("我", "被告当庭喵叫，证据确凿。原告胜诉，墨枝，回你自己屋吧。", portraitMe)
        .Say("墨枝", "再见了，法官大人。薯片我带走了，一片都不给你留喵。", portraitQuenbySad)
        .Say("铁霜", "哈哈哈！正义必胜！凡人，本神要封你做首席大护法！", portraitOskwinGlad)
        .Do("判决结算_赶走墨枝", [this] { Verdict_KickQuenby(); })
        .EvenWhenSkipped();
}

CodeNode& Story_FurryTrial::RuleForQuenby() {
    return NewDialogue("我", "戴耳朵不犯法，捅灯才犯法。被告无罪，原告请回喵。", portraitMe)
        .Say("铁霜", "你……你刚才是不是也喵了？", portraitOskwinAghast)
        .Say("铁霜", "连法官都沦陷了！这屋没救了！本神走了——谁踩着本神的法袍了？")
        .Say("墨枝", "青天大老爷！本喵要给你送一面小鱼干做的锦旗！", portraitQuenbyGlad)
        .Do("判决结算_驱逐铁霜", [this] { Verdict_KickOskwin(); })
        .EvenWhenSkipped();
}

CodeNode& Story_FurryTrial::Compromise() {
    return NewDialogue("我", "异议！有罪的是猫耳。把我包里这副销毁，谁都不用走。", portraitMe)
        .Say("铁霜", "唔，断其备用之耳，进度便会卡在八十七……本神准了。", portraitOskwin)
        .Say("墨枝", "那可是本喵师父传下来的同款……罢了，交给法官大人吧喵。", portraitQuenbySad)
        .Say("我", "判处猫耳拆成两块眼镜布，立即执行。啪，退庭！", portraitMe)
        .Do("判决结算_销毁猫耳", [this] { Verdict_DestroyCatEar(); })
        .EvenWhenSkipped();
}

// The steps do not depend on each other: if the winner can't be found, the loser is still
// expelled.
void Story_FurryTrial::Verdict_KickQuenby() const {
    AddAffectionToStudent(oskwinStudentName, WinnerAffection);
    ExpelStudentByDead(quenbyStudentName);
}

void Story_FurryTrial::Verdict_KickOskwin() const {
    AddAffectionToStudent(quenbyStudentName, WinnerAffection);
    ExpelStudentByDead(oskwinStudentName);
}

void Story_FurryTrial::Verdict_DestroyCatEar() const {
    // Payment comes before reward. If no ear was taken, neither student gains affection; if one
    // was, both gain 20.
    if (!ConsumeCatEar()) return Log::Warning("[Story_FurryTrial] 猫耳销毁失败，本次不执行双方好感奖励。");
    AddAffectionToStudent(quenbyStudentName, CompromiseAffection);
    AddAffectionToStudent(oskwinStudentName, CompromiseAffection);
}

int Story_FurryTrial::CatEarAssetId() const {
    return catEarItem ? catEarItem->assetId : -1;
}

bool Story_FurryTrial::ConsumeCatEar() const {
    // Can stand ahead of the check for an empty template, because CatEarAssetId answers that case
    // with -1.
    const int id = CatEarAssetId();
    InventoryManager* bag = InventoryManager::Instance;
    if (!catEarItem) return Refuse("未配置猫耳 ItemBase，无法销毁猫耳。");
    // Refuses zero and negative ids before the bag is asked for anything.
    if (id <= 0) return Refuse(Format("猫耳物品的 Asset ID 非法：{0}", id));
    if (!bag) return Refuse("未找到 InventoryManager，无法销毁猫耳。");
    // The one line that changes the bag, placed after every other check so that a refusal takes
    // nothing. With two ears in the bag, one goes and the log below reports 1 left.
    if (!bag->ConsumeByAssetId(id, 1)) return Refuse(Format("背包中没有猫耳，AssetID={0}", id));
    Log::Info("[Story_FurryTrial] 已销毁一个猫耳：名称={0}，AssetID={1}，剩余数量={2}", catEarItem->itemName, id,
              bag->CountByAssetId(id));
    return true;
}

InteractableStudent* Story_FurryTrial::FindStudent(const std::string& studentName) {
    // An empty name would otherwise match any student whose itemName is empty too.
    if (IsBlank(studentName)) return nullptr;
    const auto& night = NightGameManager::Instance;
    InteractableStudent* inRoom = night ? night->FindStudentByName(studentName) : nullptr;
    // The night manager's answer comes first. The wider search also accepts object names but skips
    // inactive students.
    return inRoom ? inRoom : staging::FindStudent(studentName, Inactive::Skip);
}

void Story_FurryTrial::AddAffectionToStudent(const std::string& studentName, float delta) {
    const InteractableStudent* student = FindStudent(studentName);
    if (!student) return Log::Warning("[Story_FurryTrial] 未找到学生：{0}，无法增加好感。", studentName);
    CharacterStats* stats = student->Stats();
    if (!stats) return Log::Warning("[Story_FurryTrial] 学生 {0} 没有 CharacterStats，无法增加好感。", studentName);
    stats->AddAffection(delta);
    // Only the plus sign is added by hand, as a negative number prints its own: 40 is logged as
    // +40.
    Log::Info("[Story_FurryTrial] {0} 好感 {1}{2}", studentName, delta >= 0 ? "+" : "", delta);
}

void Story_FurryTrial::ExpelStudentByDead(const std::string& studentName) {
    InteractableStudent* student = FindStudent(studentName);
    if (!student) return Log::Warning("[Story_FurryTrial] 未找到学生：{0}，无法驱逐。", studentName);
    student->ExpelForeverByDead();
    Log::Info("[Story_FurryTrial] 已通过 dead 逻辑永久驱逐：{0}", studentName);
}

}  // namespace afterhours
