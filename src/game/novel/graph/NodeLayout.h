/*
 * Turns parsed lines into a map from id to point. The constructor indexes the records,
 * CalculateNodePositions runs the stories in turn, and each LayoutFromNode returns one
 * LayoutResult that is merged into the whole.
 */
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/story/scripts/ParsedDialogueData.h"

namespace afterhours {

class ScriptLog;

// Gives a script's lines places on a chart: each story runs from left to right, and its branches fan out.
class NodeLayout {
public:
    using Positions = std::map<std::string, Vec2>;

    // Throws std::runtime_error if two lines have one id.
    NodeLayout(const std::vector<ParsedDialogueData>& records, ScriptLog& log);

    Positions CalculateNodePositions();

private:
    struct LayoutResult {
        Positions positions;
        float maxX = 0;
    };
    // A request in the queue: its point may still be shifted, or dropped if the line already has a
    // place.
    struct NodeLayoutInfo {
        std::string nodeId;
        Vec2 point;
        // Links from the start of the story; only the log uses it.
        int depth = 0;
    };
    using Queue = std::deque<NodeLayoutInfo>;

    std::vector<std::string> FindStartNodes() const;
    LayoutResult LayoutFromNode(const std::string& startId, float startX);
    void LayoutChildren(const ParsedDialogueData& record, const NodeLayoutInfo& placed, Queue& queue) const;
    void LayoutChoiceChildren(const ParsedDialogueData& record, const NodeLayoutInfo& placed, Queue& queue) const;
    void LayoutConditionChildren(const ParsedDialogueData& record, const NodeLayoutInfo& placed, Queue& queue) const;
    void LayoutDialogueChildren(const ParsedDialogueData& record, const NodeLayoutInfo& placed, Queue& queue) const;
    void QueueColumn(const std::vector<std::string>& ids, const NodeLayoutInfo& parent, float firstShift, float spacing,
                     Queue& queue) const;
    void PostProcessConvergingNodes(Positions& positions) const;
    void StackLeftovers(Positions& positions, float startX) const;

    // Held by reference, and recordsById points into it, so the caller's vector must outlive this
    // object and stay unchanged.
    const std::vector<ParsedDialogueData>& records;
    ScriptLog& log;
    std::map<std::string, const ParsedDialogueData*> recordsById;
    // Spans all stories and is not cleared between them, so the queue places no id twice.
    std::set<std::string> processed;
};

}  // namespace afterhours
