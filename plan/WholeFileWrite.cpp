// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/WholeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "calc/Translation.h"

namespace vexno {
namespace {

// A step that failed, with the C library's words for the error as it
// gives them. The step is a whole translatable sentence with the error as %1.
std::string Failed(const char* step, std::string_view error)
{
    return Substitute(Translated(step), {error});
}

std::string Failed(const char* step, int error)
{
    return Failed(step, std::strerror(error));
}

// Closes the temporary file and removes it unless it was renamed into place.
class TemporaryFile {
public:
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!path_.empty())
            ::unlink(path_.c_str());
    }

    // Creates a file of its own next to target; returns errno or 0.
    int Create(const std::filesystem::path& target, mode_t mode)
    {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = "." + target.filename().string() + "." + std::to_string(random()) + ".tmp";
            std::string path = (target.parent_path() / name).string();
            fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
            if (fd_ >= 0) {
                path_ = std::move(path);
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    int Fd() const { return fd_; }
    const std::string& Path() const { return path_; }

    // Closes the file; returns errno or 0. Some file systems report a
    // failed write only here.
    int Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

    void Keep() { path_.clear(); }

private:
    int fd_ = -1;
    std::string path_;
};

// Writes all the bytes, resuming after a partial write or a signal; returns
// errno or 0.
int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Makes the rename itself last: syncs the directory that holds the file.
int SyncDirectory(const std::filesystem::path& directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

}  // namespace

std::string WriteWholeFile(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        // Translators: "it" is the file named before the message; %1 is the system's message for the error.
        return Failed(Translatable("cannot write it: %1"), ENOENT);
    std::error_code error;
    // Through a symbolic link to the file it names, so the link stays.
    std::filesystem::path target = std::filesystem::weakly_canonical(std::filesystem::absolute(path), error);
    if (error)
        return Failed(Translatable("cannot write it: %1"), error.message());
    // New files are created with 0666 less the umask; an existing one keeps its mode.
    mode_t mode = 0666;
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode))
            return Translated("cannot write it: it is not a regular file");
        mode = existing.st_mode & 07777;
    } else if (errno != ENOENT) {
        return Failed(Translatable("cannot write it: %1"), errno);
    }

    TemporaryFile temporary;
    if (const int e = temporary.Create(target, mode))
        return Failed(Translatable("cannot create a file next to it: %1"), e);
    if (const int e = WriteAll(temporary.Fd(), bytes))
        return Failed(Translatable("cannot write it: %1"), e);
    if (::fsync(temporary.Fd()) != 0)
        return Failed(Translatable("cannot write it to disk: %1"), errno);
    if (const int e = temporary.Close())
        return Failed(Translatable("cannot write it: %1"), e);
    if (::rename(temporary.Path().c_str(), target.c_str()) != 0)
        return Failed(Translatable("cannot replace it: %1"), errno);
    temporary.Keep();
    // The content is in place; a directory that cannot be synced still means
    // the save may not survive a crash, which the caller should hear.
    if (const int e = SyncDirectory(target.parent_path()); e != 0 && e != EINVAL)
        return Failed(Translatable("it was written but its folder cannot be synced to disk: %1"), e);
    return {};
}

}  // namespace vexno
