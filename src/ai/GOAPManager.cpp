/*
 * Keeps an agent on one goal at a time and builds the plans for it. CurrentGoal is a borrowed
 * pointer into m_GoalSet, and a switch goes through DropCurrentGoal, which rests the old goal, and
 * then CreatePlan. CreatePlan sets CurrentGoal only once a plan exists, so a failed switch leaves
 * the agent without a goal until a later ManageGoals call. BuildPlan drives the shared search
 * objects, which have to be set up by Initialize first.
 */
#include "ai/GOAPManager.h"

#include "ai/GOAPAction.h"
#include "ai/GOAPGoal.h"
#include "ai/GOAPPlan.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

GOAPManager::GOAPManager(Agent* owner)
    : Owner(owner),
      AStar(std::make_unique<AStarEngine>()),
      Storage(std::make_unique<AStarStorage>()),
      Map(std::make_unique<AStarGOAPMap>()),
      Goal(std::make_unique<AStarGOAPGoal>()) {}

GOAPManager::~GOAPManager() = default;

void GOAPManager::Initialize() {
    if (!Map || !AStar) return;
    Map->Initialise(Owner);
    Map->BuildActionsEffectsTable();
    AStar->Setup(Goal.get(), Storage.get(), Map.get());
}

GOAPGoal* GOAPManager::AddGoal(E_GOAPGoals type) {
    if (IsGoalInGoalSet(type)) return nullptr;
    std::unique_ptr<GOAPGoal> goal = GOAPGoalFactory::Create(type, Owner);
    if (!goal) return nullptr;
    m_GoalSet.push_back(std::move(goal));
    return m_GoalSet.back().get();
}

bool GOAPManager::IsGoalInGoalSet(E_GOAPGoals type) const {
    for (const auto& goal : m_GoalSet)
        if (goal->GoalType == type) return true;
    return false;
}

void GOAPManager::DropCurrentGoal() {
    if (!CurrentGoal) return;
    CurrentGoal->Deactivate();
    CurrentGoal = nullptr;
}

void GOAPManager::UpdateCurrentGoal() {
    if (!CurrentGoal) return;
    if (CurrentGoal->UpdateGoal()) {
        // If this fails, the goal has no plan left, so the next line does not return and the goal
        // is dropped.
        if (CurrentGoal->ReplanRequired()) ReplanCurrentGoal();
        if (CurrentGoal->Plan && !CurrentGoal->Plan->IsDone()) return;
    }
    DropCurrentGoal();
}

void GOAPManager::ManageGoals() {
    if (FindCriticalGoal()) return;
    if (!CurrentGoal) {
        FindNewGoal();
        return;
    }
    if (CurrentGoal->ReplanRequired()) {
        // A failed replan leaves the goal current with no plan; FindNewGoal drops it.
        if (!ReplanCurrentGoal()) FindNewGoal();
        return;
    }
    if (!CurrentGoal->IsPlanValid() || CurrentGoal->IsSatisfied()) {
        FindNewGoal();
        return;
    }
    if (CurrentGoal->Plan && !CurrentGoal->Plan->IsPlanStepInterruptible()) return;
    FindMostImportantGoal();
}

GOAPGoal* GOAPManager::GetMostImportantGoal(float threshold) {
    GOAPGoal* best = nullptr;
    for (auto& goal : m_GoalSet) {
        // The maximum check spares the relevancy calculation for a goal that cannot win. It holds
        // only if a kind never exceeds its own maximum. With a threshold of 0.6, a goal with
        // maximum 0.6 is skipped.
        if (goal->IsDisabled() || goal->GetMaxRelevancy() <= threshold) continue;
        // An active goal keeps the relevancy it was chosen with.
        if (!goal->Active) goal->CalculateGoalRelevancy();
        // Strictly above: of equal relevancies the earlier goal stays chosen.
        if (goal->GoalRelevancy > threshold) {
            best = goal.get();
            threshold = goal->GoalRelevancy;
        }
    }
    return best;
}

GOAPGoal* GOAPManager::GetCriticalGoal() {
    GOAPGoal* best = nullptr;
    float threshold = 0;
    for (auto& goal : m_GoalSet) {
        if (!goal->Critical || goal->IsDisabled()) continue;
        if (!goal->Active) goal->CalculateGoalRelevancy();
        if (goal->GoalRelevancy > threshold) {
            best = goal.get();
            threshold = goal->GoalRelevancy;
        }
    }
    return best;
}

bool GOAPManager::FindCriticalGoal() {
    GOAPGoal* goal = GetCriticalGoal();
    if (!goal || goal == CurrentGoal) return false;
    DropCurrentGoal();
    CreatePlan(goal);
    // True even if the plan could not be built, so ManageGoals does nothing more in this call.
    return true;
}

void GOAPManager::FindNewGoal() {
    // Dropped before the choice, so that the old goal is resting and normally cannot be picked
    // again at once.
    DropCurrentGoal();
    if (GOAPGoal* goal = GetMostImportantGoal(0)) CreatePlan(goal);
}

void GOAPManager::FindMostImportantGoal() {
    GOAPGoal* goal = GetMostImportantGoal(CurrentGoal ? CurrentGoal->GoalRelevancy : 0);
    if (!goal || goal == CurrentGoal) return;
    DropCurrentGoal();
    CreatePlan(goal);
}

void GOAPManager::CreatePlan(GOAPGoal* goal) {
    std::unique_ptr<GOAPPlan> plan = BuildPlan(goal);
    if (!plan) {
        // No rest time: the goal may win again on the next tick.
        engine::Log::Error("{} {} - BUILD PLAN FAILED !!!", engine::Time::SinceLevelLoad(),
                           goal->ToString());
        return;
    }
    CurrentGoal = goal;
    // The goal stays current even when its first step fails its context check; the next
    // update then drops it.
    goal->Activate(std::move(plan));
}

bool GOAPManager::ReplanCurrentGoal() {
    if (!CurrentGoal) return false;
    CurrentGoal->ReplanReset();
    std::unique_ptr<GOAPPlan> plan = BuildPlan(CurrentGoal);
    if (!plan) return false;
    CurrentGoal->Activate(std::move(plan));
    return true;
}

void GOAPManager::Reset() {
    DropCurrentGoal();
    for (auto& goal : m_GoalSet) goal->Reset();
}

void GOAPManager::Clean() {
    // The engine was given plain pointers to the other three in Setup, so it goes first; Storage
    // may link nodes that Map owns, so it goes before Map. BuildPlan answers null from then on.
    if (AStar) AStar->Cleanup();
    AStar.reset();
    Storage.reset();
    Map.reset();
    Goal.reset();
}

std::unique_ptr<GOAPPlan> GOAPManager::BuildPlan(GOAPGoal* goal) {
    if (!goal || !AStar || !Storage || !Map || !Goal) return nullptr;

    Map->Initialise(Owner);
    Goal->Initialise(Owner, Map.get(), goal);
    Storage->ResetStorage(Map.get());
    AStar->End = -1;
    AStar->RunAStar(Owner);

    // Once the chain is read, the search's nodes are dropped and their props go back to the
    // pool.
    auto release = [this] {
        // Order matters: the storage and CurrentNode must stop pointing at the nodes before the
        // map frees them.
        Storage->ResetStorage(Map.get());
        AStar->CurrentNode = nullptr;
        Map->ReleaseNodes();
    };
    auto fail = [&](std::string_view tail) {
        engine::Log::Error("{} {}{}", engine::Time::SinceLevelLoad(), goal->ToString(), tail);
        release();
        return nullptr;
    };

    AStarNode* node = AStar->CurrentNode;
    // Ending on the start node means no action was found or none was needed, for instance because
    // the goal's target already holds.
    if (!node || node->NodeID == -1) return fail(" - FAILED , no node ");

    auto plan = std::make_unique<GOAPPlan>();
    // The search went from the goal backward, so following Parent gives execution order. If B was
    // added to meet a precondition of A, the chain reads B, A, start and the plan is B, A.
    for (; node && node->NodeID != -1; node = node->Parent) {
        GOAPAction* action = Map->GetAction(node->NodeID);
        if (!action) return fail(": canot find action (" + std::to_string(node->NodeID) + ")");
        plan->PushBack(action);
    }
    if (plan->IsDone())
        return fail(": plan is already  done !!! (" + std::to_string(plan->CurrentStepIndex()) +
                    "," + std::to_string(plan->NumberOfSteps()) + ")");
    release();
    return plan;
}
