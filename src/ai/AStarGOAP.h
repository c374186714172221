#pragma once
// The planner's side of the search. A node stands for one planner action (its number is the
// action kind; the start node, -1, stands for the goal) and carries two world states: what the
// world is assumed to be at that step, and what must still hold there. The search runs
// backward from the goal: each step regresses the goal state through an action's effects and
// preconditions until nothing is left that the agent's live state does not already hold.

#include "ai/AStarEngine.h"
#include "ai/WorldState.h"

#include <array>
#include <memory>
#include <vector>

class Agent;
class GOAPAction;
class GOAPGoal;

class AStarGOAPNode : public AStarNode {
public:
    WorldState CurrentState;  ///< What the world is assumed to look like at this step.
    WorldState GoalState;     ///< What must still be true at this step.
};

/// The graph of one agent's actions. Every expansion makes fresh nodes, so the search is a tree
/// search; the map owns the nodes of the search under way until ReleaseNodes.
class AStarGOAPMap : public AStarMap {
public:
    void Initialise(Agent* agent);
    /// Per world-state key, the agent's actions with an effect on it, in ascending kind order.
    void BuildActionsEffectsTable();
    GOAPAction* GetAction(int16_t number) const;

    /// The actions that could produce a key where the node's current and goal states disagree,
    /// by ascending precedence; an action affecting several such keys is listed once per key.
    int GetNumAStarNeighbours(AStarNode* node) override;
    int16_t GetAStarNeighbour(AStarNode* node, int index) override;
    AStarNode* CreateANode(int16_t number) override;
    AStarNode::E_AStarFlags GetAStarFlags(int16_t) override {
        return AStarNode::E_AStarFlags::Unchecked;
    }
    void SetAStarFlags(int16_t, AStarNode::E_AStarFlags) override {}
    /// True when node1's action has a lower precedence than node2's.
    bool CompareNodes(AStarNode* node1, AStarNode* node2) override;
    void Cleanup() override;

    /// Frees the nodes of the last search, giving their states' props back to the pool. The
    /// storage must no longer link them.
    void ReleaseNodes();
    size_t NodeCount() const { return m_Nodes.size(); }

    Agent* Ai = nullptr;
    std::array<std::vector<GOAPAction*>, WorldState::KeyCount> m_EffectsTable;
    std::vector<GOAPAction*> m_Neighbours;  ///< Of the node last asked about.

private:
    std::vector<std::unique_ptr<AStarGOAPNode>> m_Nodes;
};

class AStarGOAPGoal : public AStarGoal {
public:
    void Initialise(Agent* owner, AStarGOAPMap* map, GOAPGoal* goal);

    void SetDestNode(AStarNode*) override {}
    /// On the first run the goal writes its target; later, the node's action regresses it.
    /// Then keys the goal state wants but the current state lacks are filled from the live
    /// state, and the answer is the number of differences.
    float GetHeuristicDistance(Agent* agent, AStarNode* node, bool firstRun) override;
    /// Copies the parent's states into the child; the child's action cost.
    float GetActualCost(AStarNode* node1, AStarNode* node2) override;
    bool IsAStarFinished(AStarNode* node) override;
    bool IsAStarNodePassable(int16_t) override { return true; }
    void Cleanup() override;

    /// No differences left, and the chain back to the start validates.
    bool IsPlanValid(AStarNode* node);
    void MergeStates(Agent* agent, WorldState& current, const WorldState& goal);

    Agent* Owner = nullptr;
    GOAPGoal* Goal = nullptr;
    AStarGOAPMap* Map = nullptr;
};
