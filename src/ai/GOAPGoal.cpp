/*
 * Carries a goal through its life around the one plan it owns, and builds goals by kind. Activate
 * takes the plan, UpdateGoal moves it on, and ReplanReset, Reset and Deactivate drop it. Without a
 * plan, a goal counts as finished and interruptible but not as having a valid plan.
 */
#include "ai/GOAPGoal.h"

#include "ai/GOAPPlan.h"
#include "ai/WorldState.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

#include <cxxabi.h>
#include <array>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {
std::string ClassNameOf(const GOAPGoal& goal) {
    const char* raw = typeid(goal).name();
    int status = 0;
    // The demangler hands back a malloc'd buffer that we must free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(raw, nullptr, nullptr, &status), &std::free);
    // The string is built before the buffer is freed; if demangling fails, the raw type name is
    // used.
    return status == 0 && demangled ? demangled.get() : raw;
}

constexpr uint32_t GroundMask = 0x400;  // layer 10
constexpr float GroundProbeHeight = 1.0f;
constexpr float GroundProbeLength = 5.0f;
}  // namespace

GOAPGoal::GOAPGoal(E_GOAPGoals type, Agent* owner) : Owner(owner), GoalType(type) {}

GOAPGoal::~GOAPGoal() = default;

std::string GOAPGoal::ToString() const {
    bool disabled = engine::Time::SinceLevelLoad() < NextEvaluationTime;
    std::array<char, 32> relevancy{};
    auto* const end =
        std::to_chars(relevancy.data(), relevancy.data() + relevancy.size(), GoalRelevancy).ptr;
    // to_chars adds no terminating zero, so the text is cut at the returned end pointer.
    return ClassNameOf(*this) + " Releavancy: " + std::string(relevancy.data(), end) +
           (Active ? "Active " : " Deactive ") + (disabled ? " Disabled " : " Enabled ");
}

void GOAPGoal::SetDisableTime() {
    NextEvaluationTime = engine::Time::SinceLevelLoad() + engine::Random::Range(0.1f, 0.2f);
}

bool GOAPGoal::IsDisabled() {
    // NextEvaluationTime starts at 0, so a new goal is enabled at once.
    return engine::Time::SinceLevelLoad() < NextEvaluationTime;
}

bool GOAPGoal::Activate(std::unique_ptr<GOAPPlan> plan) {
    UID = ++id;
    Active = true;
    // Replacing a plan here destroys the old one without calling Deactivate on it, so drop it
    // first, as ReplanCurrentGoal does. When the new plan cannot start, the goal still stays
    // Active and keeps it.
    Plan = std::move(plan);
    return Plan ? Plan->Activate(Owner, this) : false;
}

void GOAPGoal::ReplanReset() {
    Active = false;
    if (Plan) Plan->Deactivate();
    Plan.reset();
}

void GOAPGoal::Reset() {
    ReplanReset();
    GoalRelevancy = 0;
}

void GOAPGoal::Deactivate() {
    Active = false;
    if (Plan) Plan->Deactivate();
    GoalRelevancy = 0;
    Plan.reset();
    SetDisableTime();
}

bool GOAPGoal::IsPlanValid() {
    return Plan && Plan->IsPlanValid();
}

bool GOAPGoal::UpdateGoal() {
    if (!Plan) return false;
    Plan->Update();
    if (!Plan->IsPlanStepComplete()) return true;
    // At most one step is advanced per call.
    return Plan->AdvancePlan();
}

bool GOAPGoal::IsPlanInterruptible() const {
    return !Plan || Plan->IsPlanStepInterruptible();
}

bool GOAPGoal::IsPlanFinished() const {
    return !Plan || Plan->IsDone();
}

bool GOAPGoal::isGroundThere(const engine::Vec3& position) const {
    // Starting 1 m up also finds ground slightly above the position. For a y of 2 the ray runs
    // from 3 down to -2, so it reaches 4 m below.
    return engine::Physics::Raycast(position + engine::Vec3(0, GroundProbeHeight, 0),
                                    engine::Vec3(0, -1, 0), GroundProbeLength, GroundMask);
}

// --- factory ---

namespace {
constexpr int GoalKinds = static_cast<int>(E_GOAPGoals::E_COUNT);

std::array<GOAPGoalFactory::Maker, GoalKinds>& Table() {
    static std::array<GOAPGoalFactory::Maker, GoalKinds> table = [] {
        std::array<GOAPGoalFactory::Maker, GoalKinds> t{};
        for (const auto& row : GOAPGoalCatalogue()) {
            int i = static_cast<int>(row.Kind);
            if (i >= 0 && i < GoalKinds) t[i] = row.Make;
        }
        return t;
    }();
    return table;
}

bool InRange(E_GOAPGoals type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < GoalKinds;
}
}  // namespace

std::unique_ptr<GOAPGoal> GOAPGoalFactory::Create(E_GOAPGoals type, Agent* owner) {
    // The boss-attack kind never had a class of its own.
    if (!InRange(type) || type == E_GOAPGoals::E_BOSS_ATTACK) return nullptr;
    Maker make = Table()[static_cast<int>(type)];
    if (!make) return nullptr;
    std::unique_ptr<GOAPGoal> goal = make(type, owner);
    if (!goal) return nullptr;
    // Set again after the maker, so that Owner and GoalType are right even if a class ignores its
    // arguments. IsGoalInGoalSet relies on GoalType.
    goal->Owner = owner;
    goal->GoalType = type;
    goal->InitGoal();
    return goal;
}

void GOAPGoalFactory::Register(E_GOAPGoals type, Maker make) {
    if (InRange(type)) Table()[static_cast<int>(type)] = make;
}

void GOAPGoalFactory::Unregister(E_GOAPGoals type) {
    Register(type, nullptr);
}
