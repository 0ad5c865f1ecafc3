#pragma once

#include <string>

#include "game/story/CodeBasedNodeGraph.h"

namespace afterhours {

class InteractableStudent;
class ItemBase;

// A mock trial in the room: 铁霜 against 墨枝's cat ears. The verdict costs one of the two, or the ears.
class Story_FurryTrial final : public CodeBasedNodeGraph {
public:
    void Describe(Fields& fields) override;

    // -1 if no item is set.
    int CatEarAssetId() const;

private:
    CodeNode* BuildStoryTree() override;
    CodeNode& Accusation();
    CodeNode& Hearing();
    CodeNode& RuleForOskwin();
    CodeNode& RuleForQuenby();
    CodeNode& Compromise();

    void Verdict_KickQuenby() const;
    void Verdict_KickOskwin() const;
    void Verdict_DestroyCatEar() const;
    bool ConsumeCatEar() const;
    static InteractableStudent* FindStudent(const std::string& studentName);
    static void AddAffectionToStudent(const std::string& studentName, float delta);
    static void ExpelStudentByDead(const std::string& studentName);

    std::string quenbyStudentName = "墨枝";
    std::string oskwinStudentName = "铁霜";
    std::string portraitMe = "我";
    std::string portraitQuenby = "墨枝";
    std::string portraitOskwin = "铁霜";
    // The same bench, with the speaker's face turned to what the line says.
    std::string portraitQuenbyGlad = "墨枝开心";
    std::string portraitQuenbyAlarmed = "墨枝吃惊";
    std::string portraitQuenbySad = "墨枝难过";
    std::string portraitOskwinGlad = "铁霜开心";
    std::string portraitOskwinAghast = "铁霜吃惊";
    TemplateOf<ItemBase> catEarItem;
};

}  // namespace afterhours
