#pragma once
// A generic A* search over numbered nodes. The map says which numbers follow a node and makes
// the nodes; the goal gives costs, the heuristic and the finishing test. The planner's map and
// goal (AStarGOAP.h) search backward from a goal over world states.

#include <cstdint>
#include <limits>

class Agent;
class AStarMap;

class AStarNode {
public:
    enum class E_AStarFlags : int32_t { Unchecked = 0, Open = 1, Closed = 2, NotPassable = 3 };

    virtual ~AStarNode() = default;

    int16_t NodeID = -1;
    float G = 0;                                  ///< Cost from the start node.
    float H = 0;                                  ///< Heuristic estimate.
    float F = std::numeric_limits<float>::max();  ///< G + H.
    AStarNode* Next = nullptr;                    ///< Links within the open or the closed list.
    AStarNode* Previous = nullptr;
    AStarNode* Parent = nullptr;  ///< The node it was reached from.
    E_AStarFlags Flag = E_AStarFlags::Unchecked;
};

/// The open list (doubly linked, ascending F) and the closed list (pushed at the head). The
/// lists link nodes they do not own.
class AStarStorage {
public:
    /// Inserted before the first node of greater F, or before an equal-F node that the map
    /// ranks below it; a node the map already flags Open is ignored.
    void AddToOpenList(AStarNode* node, AStarMap* map);
    /// The head of the open list, detached and Unchecked; null when the list is empty.
    AStarNode* RemoveCheapestOpenNode(AStarMap* map);
    void AddToClosedList(AStarNode* node, AStarMap* map);
    void RemoveFromClosedList(int16_t number, AStarMap* map);
    void RemoveFromOpenList(int16_t number, AStarMap* map);
    AStarNode* FindInOpenList(int16_t number) const;
    AStarNode* FindInClosedList(int16_t number) const;
    /// Both lists emptied; every node unlinked, without parent, and Unchecked for the map.
    void ResetStorage(AStarMap* map);
    void Cleanup();
    /// Consistency test: the open list holds exactly one node while openSize is above 1.
    bool CheckStorage() const;

    AStarNode* headOfOpenList = nullptr;
    AStarNode* headOfClosedList = nullptr;
    uint16_t openSize = 0;
};

class AStarMap {
public:
    virtual ~AStarMap() = default;
    virtual int GetNumAStarNeighbours(AStarNode* node) = 0;
    virtual int16_t GetAStarNeighbour(AStarNode* node, int index) = 0;
    virtual AStarNode* CreateANode(int16_t number) = 0;
    virtual AStarNode::E_AStarFlags GetAStarFlags(int16_t number) = 0;
    virtual void SetAStarFlags(int16_t /*number*/, AStarNode::E_AStarFlags /*flag*/) {}
    /// True when node1 ranks below node2 among nodes of equal F.
    virtual bool CompareNodes(AStarNode* node1, AStarNode* node2) = 0;
    virtual void Cleanup() = 0;
};

class AStarGoal {
public:
    virtual ~AStarGoal() = default;
    virtual void SetDestNode(AStarNode* node) = 0;
    virtual float GetHeuristicDistance(Agent* agent, AStarNode* node, bool firstRun) = 0;
    virtual float GetActualCost(AStarNode* node1, AStarNode* node2) = 0;
    virtual bool IsAStarFinished(AStarNode* node) = 0;
    virtual bool IsAStarNodePassable(int16_t number) = 0;
    virtual void Cleanup() = 0;
};

class AStarEngine {
public:
    void Setup(AStarGoal* goal, AStarStorage* storage, AStarMap* map);
    /// One search from End; afterwards CurrentNode is the finished node, or null.
    void RunAStar(Agent* agent);
    void Cleanup();

    AStarGoal* Goal = nullptr;
    AStarMap* Map = nullptr;
    AStarStorage* Storage = nullptr;
    AStarNode* CurrentNode = nullptr;
    int16_t Start = 0;  ///< Never read: the search starts from End.
    int16_t End = 0;
};
