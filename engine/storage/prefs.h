#pragma once
// The key-value preference store. (Placeholder interface: the SQLite store replaces this file.)
namespace eng {
class PrefStore {
 public:
  virtual ~PrefStore() = default;
  // Writes every value set since the last flush, durably.
  virtual void Save() = 0;
};
}  // namespace eng
