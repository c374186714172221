/*
 * Supplies the plan search with its graph and its scoring. The map turns the keys on which a
 * node's two states disagree into candidate actions, and the goal object scores a node by how many
 * such keys remain. For a child node GetActualCost has to run before GetHeuristicDistance, because
 * it hands down the parent's states that the heuristic then regresses. GetNumAStarNeighbours
 * likewise comes before GetAStarNeighbour, which reads the list it left.
 */
#include "ai/AStarGOAP.h"

#include "ai/GOAPAction.h"
#include "ai/GOAPGoal.h"
#include "characters/Agent.h"

#include <algorithm>
#include <limits>

namespace {
E_PropKey Key(int i) {
    return static_cast<E_PropKey>(i);
}
constexpr int ActionKinds = static_cast<int>(E_GOAPAction::count);
constexpr int16_t StartNode = -1;
}  // namespace

// --- map ---

void AStarGOAPMap::Initialise(Agent* agent) {
    Ai = agent;
    m_Neighbours.clear();
}

// Needs Ai from Initialise, and actions whose InitAction has run, since it reads WorldEffects. An
// action given to the agent later stays unseen until the table is rebuilt.
void AStarGOAPMap::BuildActionsEffectsTable() {
    for (auto& list : m_EffectsTable) list.clear();
    if (!Ai) return;
    for (int kind = 0; kind < ActionKinds; ++kind) {
        GOAPAction* action = Ai->GetAction(static_cast<E_GOAPAction>(kind));
        if (!action) continue;
        for (int key = 0; key < WorldState::KeyCount; ++key)
            if (action->WorldEffects.IsWSPropertySet(Key(key)))
                m_EffectsTable[key].push_back(action);
    }
}

GOAPAction* AStarGOAPMap::GetAction(int16_t number) const {
    if (!Ai || number < 0 || number >= ActionKinds) return nullptr;
    return Ai->GetAction(static_cast<E_GOAPAction>(number));
}

int AStarGOAPMap::GetNumAStarNeighbours(AStarNode* node) {
    m_Neighbours.clear();
    auto* n = dynamic_cast<AStarGOAPNode*>(node);
    if (!n) return 0;
    for (int key = 0; key < WorldState::KeyCount; ++key) {
        const WorldStateProp* current = n->CurrentState.GetWSProperty(Key(key));
        const WorldStateProp* goal = n->GoalState.GetWSProperty(Key(key));
        if (!current || !goal || current->Equals(*goal)) continue;
        for (GOAPAction* action : m_EffectsTable[key])
            if (action->ValidateContextPreconditions(Ai)) m_Neighbours.push_back(action);
    }
    // Stable: of equal precedence, the lower action kind comes first.
    std::stable_sort(m_Neighbours.begin(), m_Neighbours.end(), PrecedenceComparer{});
    return static_cast<int>(m_Neighbours.size());
}

int16_t AStarGOAPMap::GetAStarNeighbour(AStarNode*, int index) {
    if (index < 0 || index >= static_cast<int>(m_Neighbours.size())) return -1;
    return static_cast<int16_t>(m_Neighbours[index]->Type);
}

AStarNode* AStarGOAPMap::CreateANode(int16_t number) {
    auto node = std::make_unique<AStarGOAPNode>();
    node->NodeID = number;
    // The vector holds pointers, so nodes already handed out keep their address when it grows.
    m_Nodes.push_back(std::move(node));
    return m_Nodes.back().get();
}

bool AStarGOAPMap::CompareNodes(AStarNode* node1, AStarNode* node2) {
    GOAPAction* a = GetAction(node1->NodeID);
    GOAPAction* b = GetAction(node2->NodeID);
    if (!a || !b) return false;
    return a->Precedence < b->Precedence;
}

void AStarGOAPMap::Cleanup() {
    m_Neighbours.clear();
}

void AStarGOAPMap::ReleaseNodes() {
    m_Nodes.clear();
}

// --- search goal ---

void AStarGOAPGoal::Initialise(Agent* owner, AStarGOAPMap* map, GOAPGoal* goal) {
    Owner = owner;
    Map = map;
    Goal = goal;
}

// Say the goal wants key A true and the live state has it false: the first run answers 1. A child
// whose action has effect A and precondition B then gets A true in its current state and B in its
// goal state, and answers 0 if the live state already meets B, otherwise 1.
float AStarGOAPGoal::GetHeuristicDistance(Agent* agent, AStarNode* node, bool firstRun) {
    auto* n = dynamic_cast<AStarGOAPNode*>(node);
    if (!n) return std::numeric_limits<float>::max();
    if (firstRun) {
        n->GoalState.Reset();
        if (Goal) Goal->SetWSSatisfactionForPlanning(n->GoalState);
    } else if (GOAPAction* action = Map ? Map->GetAction(n->NodeID) : nullptr) {
        // The step is taken to produce the goal's values of its effect keys; its
        // preconditions are what must hold before it.
        action->SolvePlanWSVariable(n->CurrentState, n->GoalState);
        // Must follow SolvePlanWSVariable: when a key is both effect and precondition, this
        // overwrites the wanted value that the call above still had to copy.
        action->SetPlanWSPreconditions(n->GoalState);
    }
    MergeStates(agent, n->CurrentState, n->GoalState);
    return static_cast<float>(n->GoalState.GetNumWorldStateDifferences(n->CurrentState));
}

void AStarGOAPGoal::MergeStates(Agent* agent, WorldState& current, const WorldState& goal) {
    if (!agent) return;
    if (!agent->WorldState) return;
    const WorldState& live = *agent->WorldState;
    for (int key = 0; key < WorldState::KeyCount; ++key) {
        // Keys already in the current state hold values assumed by earlier steps, and the live
        // value would undo them.
        if (!goal.IsWSPropertySet(Key(key)) || current.IsWSPropertySet(Key(key))) continue;
        current.SetWSProperty(live.GetWSProperty(Key(key)));
    }
}

float AStarGOAPGoal::GetActualCost(AStarNode* node1, AStarNode* node2) {
    auto* parent = dynamic_cast<AStarGOAPNode*>(node1);
    auto* child = dynamic_cast<AStarGOAPNode*>(node2);
    if (parent && child) {
        child->CurrentState.CopyWorldState(parent->CurrentState);
        child->GoalState.CopyWorldState(parent->GoalState);
    }
    GOAPAction* action = Map && node2 ? Map->GetAction(node2->NodeID) : nullptr;
    return action ? action->Cost : std::numeric_limits<float>::max();
}

bool AStarGOAPGoal::IsAStarFinished(AStarNode* node) {
    if (!node) return true;
    return IsPlanValid(node);
}

bool AStarGOAPGoal::IsPlanValid(AStarNode* node) {
    auto* n = dynamic_cast<AStarGOAPNode*>(node);
    if (!n || !Goal) return false;
    if (n->GoalState.GetNumWorldStateDifferences(n->CurrentState) != 0) return false;

    WorldState ws;
    ws.CopyWorldState(n->GoalState);
    // The search ran backward, so this node's action comes first in the plan and Parent leads to
    // the later ones.
    for (AStarNode* step = n; step; step = step->Parent) {
        if (step->NodeID == StartNode) return Goal->IsWSSatisfiedForPlanning(ws);
        GOAPAction* action = Map ? Map->GetAction(step->NodeID) : nullptr;
        if (!action) return false;
        // The effects are checked before they are applied, while ws still has the wanted values.
        // The effects table matches actions by key alone, so this is where an action that sets a
        // wanted key to a different value is rejected.
        if (!action->ValidateWSEffects(ws, ws) || !action->ValidateWSPreconditions(ws, ws) ||
            !action->ValidateContextPreconditions(Owner))
            return false;
        action->ApplyWSEffects(ws, ws);
    }
    return false;
}

void AStarGOAPGoal::Cleanup() {
    Owner = nullptr;
    Goal = nullptr;
    Map = nullptr;
}
