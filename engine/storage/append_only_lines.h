#pragma once
// An append-only file of text lines that survives the process being killed at any moment. Each
// line reaches the operating system in a single write, so a kill can tear only the line being
// written; a torn last line is cut off when the file is opened again, and a write that fails half
// way is cut back at once, so the file only ever holds whole lines. The file is private to the
// user (0600). Rotation moves it aside to a second name and starts an empty one.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace eng {

class AppendOnlyLines {
 public:
  // Opens (or creates) FILE, dropping a torn last line. nullptr when it cannot be opened (logged).
  static std::unique_ptr<AppendOnlyLines> Open(const std::filesystem::path& file);
  ~AppendOnlyLines();
  AppendOnlyLines(const AppendOnlyLines&) = delete;
  AppendOnlyLines& operator=(const AppendOnlyLines&) = delete;

  // Appends LINE and its line end. LINE must not hold a line end. False when the write failed
  // (logged); the file is then as it was before.
  bool Append(std::string_view line);
  // Complete lines in the file.
  std::uint64_t LineCount() const { return lines_; }
  std::uint64_t SizeBytes() const { return size_; }
  // Moves the file to ROTATED (replacing what is there) and starts an empty file. False when
  // that failed (logged); the lines then keep going to the old file.
  bool Rotate(const std::filesystem::path& rotated);

 private:
  AppendOnlyLines(std::filesystem::path file, int fd, std::uint64_t size, std::uint64_t lines);

  std::filesystem::path file_;
  int fd_;
  std::uint64_t size_;
  std::uint64_t lines_;
};

}  // namespace eng
