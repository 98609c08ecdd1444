#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace player {

// A map kept as one vector sorted by key: read whole, walked in order and written whole, as a
// record is, it costs one allocation where a tree costs one per entry, and its walk runs
// through memory in order. Adding a key in the middle moves those after it, which a record
// does once per rebus opened for the first time.
//
// The keys are reachable through the iterators as plain pairs; changing one breaks the order.
template <typename Key, typename Value>
class FlatMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  FlatMap() = default;
  // Of entries with the same key the first is kept, as std::map keeps it.
  FlatMap(std::initializer_list<value_type> entries) : FlatMap(std::vector(entries)) {}
  explicit FlatMap(std::vector<value_type> entries) : entries_(std::move(entries)) {
    if (IsAscending()) return;
    std::stable_sort(entries_.begin(), entries_.end(), KeyLess);
    const auto same_key = [](const value_type& a, const value_type& b) {
      return a.first == b.first;
    };
    entries_.erase(std::unique(entries_.begin(), entries_.end(), same_key), entries_.end());
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void reserve(std::size_t count) { entries_.reserve(count); }
  void clear() { entries_.clear(); }

  iterator find(const Key& key) {
    const iterator at = LowerBound(key);
    return at != end() && at->first == key ? at : end();
  }
  const_iterator find(const Key& key) const {
    const auto at = std::lower_bound(begin(), end(), key, KeyBelow);
    return at != end() && at->first == key ? at : end();
  }
  bool contains(const Key& key) const { return find(key) != end(); }

  Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
  const Value& at(const Key& key) const {
    const auto found = find(key);
    if (found == end()) throw std::out_of_range("No such key in the map");
    return found->second;
  }

  template <typename... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    const iterator at = LowerBound(key);
    if (at != end() && at->first == key) return {at, false};
    return {entries_.emplace(at, std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple(std::forward<Args>(args)...)),
            true};
  }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  bool operator==(const FlatMap&) const = default;

 private:
  static bool KeyLess(const value_type& a, const value_type& b) { return a.first < b.first; }
  static bool KeyBelow(const value_type& entry, const Key& key) { return entry.first < key; }

  iterator LowerBound(const Key& key) {
    return std::lower_bound(entries_.begin(), entries_.end(), key, KeyBelow);
  }
  bool IsAscending() const {
    return std::adjacent_find(entries_.begin(), entries_.end(),
                              [](const value_type& a, const value_type& b) {
                                return !(a.first < b.first);
                              }) == entries_.end();
  }

  std::vector<value_type> entries_;
};

}  // namespace player
