// A binary heap whose nodes can be found and removed by id.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tormelix::HEAP {

template <class Payload, class Key>
struct clsHeapNode {
  Payload Value;
  Key Id;
  // Once the node has left: the heap's length just before. Emptying a heap thus hands out ranks from last to first.
  size_t Index = 0;

  // Whether this node belongs nearer the head than `other`. A kind of node with an order of its own derives from
  // this one and hides it.
  bool HigherPriority(const clsHeapNode& other) const { return Value < other.Value; }
};

// Ties never move a node.
template <class Payload, class Key, class NodeType = clsHeapNode<Payload, Key>>
class clsHeap {
 public:
  using Node = NodeType;

  // `onPoped` hears of every node that leaves, replaced ones included.
  explicit clsHeap(std::function<void(const Node&)> onPoped = {}) : onPoped_(std::move(onPoped)) {}

  size_t GetLen() const { return nodes_.size(); }
  const Node* GetHead() const { return nodes_.empty() ? nullptr : &nodes_.front(); }

  const Node* GetNode(const Key& id) const {
    const auto entry = positions_.find(id);
    return entry == positions_.end() ? nullptr : &nodes_[entry->second - 1];
  }

  // Replaces a node of the same id.
  void Push(Payload value, Key id) {
    PopById(id);
    Node node{};
    node.Value = std::move(value);
    node.Id = id;
    node.Index = nodes_.size() + 1;
    nodes_.push_back(std::move(node));
    positions_[id] = nodes_.size();
    siftUp(nodes_.size());
  }

  std::optional<Node> Pop() { return nodes_.empty() ? std::nullopt : std::optional(popAt(1)); }

  std::optional<Node> PopById(const Key& id) {
    const Node* node = GetNode(id);
    return node ? std::optional(popAt(node->Index)) : std::nullopt;
  }

 private:
  // Positions count from 1, so that the children of i are 2i and 2i + 1.
  Node& at(size_t position) { return nodes_[position - 1]; }
  bool before(size_t a, size_t b) { return at(a).HigherPriority(at(b)); }

  void exchange(size_t a, size_t b) {
    if (a == b) return;
    std::swap(at(a), at(b));
    for (const size_t position : {a, b}) positions_[at(position).Id] = at(position).Index = position;
  }

  void siftUp(size_t position) {
    for (; position > 1 && before(position, position / 2); position /= 2) exchange(position, position / 2);
  }

  void siftDown(size_t position) {
    for (size_t child = 2 * position; child <= nodes_.size(); position = child, child *= 2) {
      if (child < nodes_.size() && before(child + 1, child)) ++child;
      if (!before(child, position)) return;
      exchange(position, child);
    }
  }

  Node popAt(size_t position) {
    exchange(position, nodes_.size());
    Node node = std::move(nodes_.back());
    nodes_.pop_back();
    positions_.erase(node.Id);
    if (position <= nodes_.size()) {
      siftUp(position);
      siftDown(position);
    }
    if (onPoped_) onPoped_(node);
    return node;
  }

  std::vector<Node> nodes_;
  std::map<Key, size_t> positions_;
  std::function<void(const Node&)> onPoped_;
};

}  // namespace tormelix::HEAP
