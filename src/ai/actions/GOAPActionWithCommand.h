#pragma once
// The usual shape of a planner action: it posts one command of class T to its agent's body and
// watches it. Complete means a command was posted and is no longer active; valid means none was
// posted or it has not failed. A command that has gone back to the pool counts as finished
// without failure.

#include "ai/GOAPAction.h"
#include "characters/Agent.h"
#include "characters/AgentAction.h"
#include "characters/AgentActionFactory.h"

template <class T>
class GOAPActionWithCommand : public GOAPAction {
public:
    using GOAPAction::GOAPAction;

    bool IsActionComplete() override { return CommandDone(); }
    bool ValidateAction() override { return !CommandFailed(); }

    /// The command posted last.
    AgentActionRef<T> Action;

protected:
    /// A fresh command of the kind, to be filled and posted.
    static T* Create(AgentActionFactory::E_Type type) {
        return static_cast<T*>(AgentActionFactory::Create(type));
    }
    /// Remembers the command and hands it to the agent's blackboard.
    void Post(T* command) {
        Action = command;
        m_Posted = command != nullptr;
        if (command) Owner->BlackBoard.ActionAdd(command);
    }
    void Forget() {
        Action.Clear();
        m_Posted = false;
    }
    bool Posted() const { return m_Posted; }
    bool CommandDone() const { return m_Posted && !(Action && Action->IsActive()); }
    bool CommandFailed() const { return m_Posted && Action && Action->IsFailed(); }

private:
    bool m_Posted = false;
};

/// Sets the planning data that every kind fixes when it is made.
inline void SetPlanning(GOAPAction& a, float cost, int precedence, bool interruptible) {
    a.Cost = cost;
    a.Precedence = precedence;
    a.Interruptible = interruptible;
}
