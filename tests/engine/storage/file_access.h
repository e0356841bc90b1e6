#pragma once
// Files and folders that this process cannot write, as a player's read-only mount or another
// user's file would be. Root writes through any permission bits, so while a ReadOnlyAccess is
// alive the calling thread sets aside its power to override them (the store runs on the thread
// that opens it). Restores the bits and the power when it goes.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace storage_test {

class ReadOnlyAccess {
 public:
  // Makes every path of PATHS read-only (folders keep their search bit).
  explicit ReadOnlyAccess(std::vector<std::filesystem::path> paths) : paths_(std::move(paths)) {
    namespace fs = std::filesystem;
    for (const fs::path& p : paths_) {
      const fs::perms readOnly = fs::is_directory(p) ? fs::perms::owner_read | fs::perms::owner_exec
                                                     : fs::perms::owner_read;
      saved_.push_back(fs::status(p).permissions());
      fs::permissions(p, readOnly, fs::perm_options::replace);
    }
    header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
    if (syscall(SYS_capget, &header_, caps_) == 0) {
      const __u32 overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
      __user_cap_data_struct lowered[2] = {caps_[0], caps_[1]};
      lowered[0].effective &= ~overrides;
      lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
  }
  ~ReadOnlyAccess() {
    if (lowered_) syscall(SYS_capset, &header_, caps_);
    for (size_t i = 0; i < paths_.size(); ++i) std::filesystem::permissions(paths_[i], saved_[i]);
  }
  ReadOnlyAccess(const ReadOnlyAccess&) = delete;
  ReadOnlyAccess& operator=(const ReadOnlyAccess&) = delete;

 private:
  std::vector<std::filesystem::path> paths_;
  std::vector<std::filesystem::perms> saved_;
  __user_cap_header_struct header_{};
  __user_cap_data_struct caps_[2]{};
  bool lowered_ = false;
};

}  // namespace storage_test
