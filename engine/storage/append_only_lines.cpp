#include "engine/storage/append_only_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace eng {
namespace {

constexpr mode_t kPrivateFile = 0600;

std::string ErrnoText() { return std::strerror(errno); }

// Writes all of DATA at the end of the file, going on after interrupted or partial writes.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

int OpenPrivate(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, kPrivateFile);
  if (fd >= 0) ::fchmod(fd, kPrivateFile);  // a file made by an older build may be readable by others
  return fd;
}

}  // namespace

std::unique_ptr<AppendOnlyLines> AppendOnlyLines::Open(const std::filesystem::path& file) {
  const int fd = OpenPrivate(file);
  if (fd < 0) {
    log::Error("Cannot open {}: {}", file.string(), ErrnoText());
    return nullptr;
  }
  // Count the complete lines and find where the last one ends; whatever follows it is a line a
  // kill tore.
  std::vector<char> chunk(64 * 1024);
  std::uint64_t offset = 0, lines = 0, wholeEnd = 0;
  for (;;) {
    const ssize_t n = ::pread(fd, chunk.data(), chunk.size(), static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      log::Error("Cannot read {}: {}", file.string(), ErrnoText());
      ::close(fd);
      return nullptr;
    }
    if (n == 0) break;
    for (ssize_t i = 0; i < n; ++i)
      if (chunk[static_cast<size_t>(i)] == '\n') {
        ++lines;
        wholeEnd = offset + static_cast<std::uint64_t>(i) + 1;
      }
    offset += static_cast<std::uint64_t>(n);
  }
  if (wholeEnd < offset) {
    if (::ftruncate(fd, static_cast<off_t>(wholeEnd)) != 0) {
      log::Error("Cannot cut the torn last line of {}: {}", file.string(), ErrnoText());
      ::close(fd);
      return nullptr;
    }
    log::Info("Dropped a torn last line ({} bytes) of {}", offset - wholeEnd, file.string());
  }
  return std::unique_ptr<AppendOnlyLines>(new AppendOnlyLines(file, fd, wholeEnd, lines));
}

AppendOnlyLines::AppendOnlyLines(std::filesystem::path file, int fd, std::uint64_t size, std::uint64_t lines)
    : file_(std::move(file)), fd_(fd), size_(size), lines_(lines) {}

AppendOnlyLines::~AppendOnlyLines() { ::close(fd_); }

bool AppendOnlyLines::Append(std::string_view line) {
  std::string whole;
  whole.reserve(line.size() + 1);
  whole.append(line).push_back('\n');
  if (!WriteAll(fd_, whole.data(), whole.size())) {
    log::Error("Cannot append to {}: {}", file_.string(), ErrnoText());
    // Leave no torn line in the middle of the file for the next line to follow.
    if (::ftruncate(fd_, static_cast<off_t>(size_)) != 0)
      log::Error("Cannot cut a half-written line of {}: {}", file_.string(), ErrnoText());
    return false;
  }
  size_ += whole.size();
  ++lines_;
  return true;
}

bool AppendOnlyLines::Rotate(const std::filesystem::path& rotated) {
  std::error_code ec;
  std::filesystem::rename(file_, rotated, ec);
  if (ec) {
    log::Error("Cannot move {} to {}: {}", file_.string(), rotated.string(), ec.message());
    return false;
  }
  const int fd = OpenPrivate(file_);
  if (fd < 0) {
    log::Error("Cannot start a new {}: {}", file_.string(), ErrnoText());
    // Lines keep going to the moved file, which this descriptor still writes.
    return false;
  }
  ::close(fd_);
  fd_ = fd;
  size_ = 0;
  lines_ = 0;
  return true;
}

}  // namespace eng
