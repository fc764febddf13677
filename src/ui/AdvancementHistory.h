#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "model/Character.h"

// The character after each advancement, for Undo and Redo: the first entry is
// the character as Generate made it. It remembers which entry was last saved,
// so that stepping back to it makes the character saved again.
class AdvancementHistory {
 public:
  // A new character: the history holds it alone, and nothing is saved yet.
  void Start(const chargen::Character& generated) {
    states_.assign(1, generated);
    current_ = 0;
    saved_.reset();
  }

  // An advancement made after the current entry: whatever could have been
  // redone is gone.
  void Advanced(const chargen::Character& now) {
    states_.resize(current_ + 1);
    if (saved_ && *saved_ > current_) saved_.reset();
    states_.push_back(now);
    ++current_;
  }

  bool CanUndo() const { return current_ > 0; }
  bool CanRedo() const { return current_ + 1 < states_.size(); }

  const chargen::Character& Undo() { return states_[--current_]; }
  const chargen::Character& Redo() { return states_[++current_]; }

  void MarkSaved() { saved_ = current_; }
  bool AtSaved() const { return saved_ == current_; }

 private:
  std::vector<chargen::Character> states_;
  std::size_t current_ = 0;
  std::optional<std::size_t> saved_;
};
