#pragma once
// The upper-camel-case property of a public flag field, which level scripts read and write
// interchangeably with the field itself: GAME_FLAG_PROPERTY(isDrag, IsDrag) gives IsDrag() and
// SetIsDrag(bool).
#define GAME_FLAG_PROPERTY(field, Property)        \
  bool Property() const { return field; }          \
  void Set##Property(bool value) { field = value; }
