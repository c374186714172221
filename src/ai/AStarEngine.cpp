/*
 * Runs a best-first search over numbered nodes, keeping the open and closed ones in two lists
 * threaded through the nodes' own Next and Previous, so a node can sit in only one list at a time.
 * Setup comes before RunAStar: it binds goal, storage and map and empties the lists. Each round
 * then closes the head of the open list and offers its neighbours to the storage. A node's state
 * is kept in its Flag and also reported to the map by number. The result is left in CurrentNode,
 * whose Parent links lead back to the start.
 */
#include "ai/AStarEngine.h"

#include <initializer_list>

using Flags = AStarNode::E_AStarFlags;

// --- storage ---

void AStarStorage::AddToOpenList(AStarNode* node, AStarMap* map) {
    // A closed node has to be unlinked before it comes here, because its links are overwritten
    // below.
    if (!node || map->GetAStarFlags(node->NodeID) == Flags::Open) return;
    AStarNode* before = nullptr;  // the node the new one goes in front of
    AStarNode* last = nullptr;
    for (AStarNode* n = headOfOpenList; n; n = n->Next) {
        // With F values 2, 5, 7 in the list, a new 5 goes before the old 5 if the map ranks the
        // old one below it, otherwise before the 7.
        if (n->F > node->F || (n->F == node->F && map->CompareNodes(n, node))) {
            before = n;
            break;
        }
        last = n;
    }
    if (before) {
        node->Next = before;
        node->Previous = before->Previous;
        if (before->Previous)
            before->Previous->Next = node;
        else
            headOfOpenList = node;
        before->Previous = node;
    } else {
        node->Next = nullptr;
        node->Previous = last;
        if (last)
            last->Next = node;
        else
            headOfOpenList = node;
    }
    node->Flag = Flags::Open;
    map->SetAStarFlags(node->NodeID, Flags::Open);
    ++openSize;
}

// The list is kept sorted on insertion, so the cheapest node is the head and no search is needed.
AStarNode* AStarStorage::RemoveCheapestOpenNode(AStarMap* map) {
    if (openSize == 0 || !headOfOpenList) return nullptr;
    AStarNode* node = headOfOpenList;
    headOfOpenList = node->Next;
    if (headOfOpenList) headOfOpenList->Previous = nullptr;
    node->Next = node->Previous = nullptr;
    node->Flag = Flags::Unchecked;
    map->SetAStarFlags(node->NodeID, Flags::Unchecked);
    --openSize;
    return node;
}

// The node must already be off the open list, since both links are replaced without repairing its
// old neighbours.
void AStarStorage::AddToClosedList(AStarNode* node, AStarMap* map) {
    if (!node) return;
    node->Previous = nullptr;
    node->Next = headOfClosedList;
    if (headOfClosedList) headOfClosedList->Previous = node;
    headOfClosedList = node;
    node->Flag = Flags::Closed;
    map->SetAStarFlags(node->NodeID, Flags::Closed);
}

namespace {
AStarNode* FindIn(AStarNode* head, int16_t number) {
    for (AStarNode* n = head; n; n = n->Next)
        if (n->NodeID == number) return n;
    return nullptr;
}

// The head is taken by reference so that removing the first node moves the list's own head. The
// node must belong to that list; telling the map is left to the caller.
void Unlink(AStarNode*& head, AStarNode* node) {
    if (node->Previous)
        node->Previous->Next = node->Next;
    else
        head = node->Next;
    if (node->Next) node->Next->Previous = node->Previous;
    node->Next = node->Previous = nullptr;
    node->Flag = Flags::Unchecked;
}
}  // namespace

void AStarStorage::RemoveFromClosedList(int16_t number, AStarMap* map) {
    AStarNode* node = FindIn(headOfClosedList, number);
    if (!node) return;
    Unlink(headOfClosedList, node);
    map->SetAStarFlags(number, Flags::Unchecked);
}

void AStarStorage::RemoveFromOpenList(int16_t number, AStarMap* map) {
    AStarNode* node = FindIn(headOfOpenList, number);
    if (!node) return;
    Unlink(headOfOpenList, node);
    if (openSize > 0) --openSize;
    map->SetAStarFlags(number, Flags::Unchecked);
}

AStarNode* AStarStorage::FindInOpenList(int16_t number) const {
    return FindIn(headOfOpenList, number);
}
AStarNode* AStarStorage::FindInClosedList(int16_t number) const {
    return FindIn(headOfClosedList, number);
}

void AStarStorage::ResetStorage(AStarMap* map) {
    for (AStarNode* head : {headOfOpenList, headOfClosedList}) {
        for (AStarNode* n = head; n;) {
            // Read before the links are cleared, or the walk would stop at the first node.
            AStarNode* next = n->Next;
            if (map) map->SetAStarFlags(n->NodeID, Flags::Unchecked);
            n->Flag = Flags::Unchecked;
            n->Next = n->Previous = n->Parent = nullptr;
            n = next;
        }
    }
    headOfOpenList = headOfClosedList = nullptr;
    openSize = 0;
}

// Drops the heads without visiting the nodes, which keep their links and flags, unlike in
// ResetStorage.
void AStarStorage::Cleanup() {
    headOfOpenList = headOfClosedList = nullptr;
}

bool AStarStorage::CheckStorage() const {
    return openSize > 1 && headOfOpenList && !headOfOpenList->Next;
}

// --- engine ---

void AStarEngine::Setup(AStarGoal* goal, AStarStorage* storage, AStarMap* map) {
    Goal = goal;
    Storage = storage;
    Map = map;
    if (Storage) Storage->ResetStorage(Map);
}

void AStarEngine::RunAStar(Agent* agent) {
    CurrentNode = nullptr;
    if (!Goal || !Storage || !Map) return;

    AStarNode* start = Map->CreateANode(End);
    if (!start) return;
    CurrentNode = start;
    Storage->AddToOpenList(start, Map);
    float h = Goal->GetHeuristicDistance(agent, start, true);
    start->G = 0;
    start->H = h;
    start->F = h;

    for (;;) {
        CurrentNode = Storage->RemoveCheapestOpenNode(Map);
        // An empty open list means nothing is left to try, and the null CurrentNode tells the
        // caller there is no path.
        if (!CurrentNode) return;
        Storage->AddToClosedList(CurrentNode, Map);
        // Tested when a node is taken out, not when it is first reached, so a cheaper route found
        // in the meantime can still replace its parent.
        if (Goal->IsAStarFinished(CurrentNode)) return;

        int count = Map->GetNumAStarNeighbours(CurrentNode);
        for (int i = 0; i < count; ++i) {
            int16_t id = Map->GetAStarNeighbour(CurrentNode, i);
            if (id == -1) break;

            AStarNode* child = nullptr;
            Flags flag = Map->GetAStarFlags(id);
            // A number already in a list gets its existing node back, so the new cost is compared
            // with the one stored there; only an unlisted number is tested for passability and
            // given a node.
            if (flag == Flags::Closed) {
                child = Storage->FindInClosedList(id);
            } else if (flag == Flags::Open) {
                child = Storage->FindInOpenList(id);
            } else if (Goal->IsAStarNodePassable(id)) {
                child = Map->CreateANode(id);
            }
            if (!child || child == CurrentNode->Parent) continue;

            float g = CurrentNode->G + Goal->GetActualCost(CurrentNode, child);
            float hc = Goal->GetHeuristicDistance(agent, child, false);
            // A fresh node has the largest float as F, so its first finite cost is accepted.
            // Later, a child with F 7 is updated by g 4 plus hc 2, but a sum of 7 is a tie and
            // keeps the earlier parent.
            if (!(g + hc < child->F)) continue;

            child->G = g;
            child->H = hc;
            child->F = g + hc;
            // A cheaper route reopens a closed node; it leaves that list first, as inserting it
            // would otherwise break the closed chain.
            if (child->Flag == Flags::Closed) Storage->RemoveFromClosedList(id, Map);
            Storage->AddToOpenList(child, Map);
            child->Parent = CurrentNode;
        }
    }
}

// Nothing is freed, only forgotten; until the next Setup, RunAStar returns at once with a null
// CurrentNode.
void AStarEngine::Cleanup() {
    Start = End = 0;
    Goal = nullptr;
    Map = nullptr;
    Storage = nullptr;
    CurrentNode = nullptr;
}
