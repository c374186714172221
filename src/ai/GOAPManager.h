#pragma once
// An agent's goals and the one it pursues. Each AI step first runs the current goal's plan
// (UpdateCurrentGoal) and then decides whether to keep, replan or replace the goal
// (ManageGoals): a critical goal pre-empts anything, a goal whose plan ended, failed or became
// invalid is replaced, and otherwise a strictly more relevant goal takes over between
// interruptible steps. Goal order breaks ties: the goal registered first wins.

#include "ai/AStarEngine.h"
#include "ai/AStarGOAP.h"
#include "ai/PlannerEnums.h"

#include <memory>
#include <vector>

class Agent;
class GOAPGoal;
class GOAPPlan;

class GOAPManager {
public:
    explicit GOAPManager(Agent* owner);
    ~GOAPManager();
    GOAPManager(const GOAPManager&) = delete;
    GOAPManager& operator=(const GOAPManager&) = delete;

    /// Once, after all actions and goals are registered.
    void Initialize();
    /// The new goal, or null when the kind is already in the set or has no class.
    GOAPGoal* AddGoal(E_GOAPGoals type);
    bool IsGoalInGoalSet(E_GOAPGoals type) const;

    void UpdateCurrentGoal();
    void ManageGoals();
    /// Switches to the most relevant enabled critical goal when it is not the current one.
    bool FindCriticalGoal();
    /// Every goal back to idle, no current goal.
    void Reset();
    void Clean();

    /// The plan for a goal from the agent's live state, or null (with an error line).
    std::unique_ptr<GOAPPlan> BuildPlan(GOAPGoal* goal);

    std::vector<std::unique_ptr<GOAPGoal>> m_GoalSet;  ///< In registration order.
    GOAPGoal* CurrentGoal = nullptr;
    Agent* Owner;
    std::unique_ptr<AStarEngine> AStar;
    std::unique_ptr<AStarStorage> Storage;
    std::unique_ptr<AStarGOAPMap> Map;
    std::unique_ptr<AStarGOAPGoal> Goal;

private:
    bool ReplanCurrentGoal();
    void FindNewGoal();
    void FindMostImportantGoal();
    GOAPGoal* GetMostImportantGoal(float threshold);
    GOAPGoal* GetCriticalGoal();
    void CreatePlan(GOAPGoal* goal);
    void DropCurrentGoal();
};
