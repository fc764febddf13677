#pragma once

// The new files the writers (ReplacingFile, FolderWriter) make beside their
// targets: unnamed until they are written whole where the file system allows,
// else under short names, made private and exclusive, remembered where a
// signal finds them to remove them until they are named.
//
// These wrap system calls and speak their language, error numbers, because
// the writers branch on them (a folder closed to new files is written in
// place, a name taken is tried with the next number). What leaves a writer is
// always an Error.

#include <sys/types.h>

#include <string>
#include <string_view>

namespace chargen {

// Writes text to fd; returns 0 or the error number.
int WriteAll(int fd, std::string_view text);

// The permissions a new file gets: everyone may read and write, less the umask.
mode_t NewFileMode();

// Creates a private new file in the folder under a new short name; returns
// its descriptor or -errno.
int CreateNewFile(int folder_fd, std::string& name);

// Creates a new file in the folder with no name (O_TMPFILE), which nothing,
// not even SIGKILL, can leave behind; returns its descriptor or -errno. A file
// system that cannot make one answers -EOPNOTSUPP, -EISDIR or -EINVAL, and the
// caller makes a named one instead (CreateNewFile).
int CreateUnnamedFile(int folder_fd);

// Whether the error of CreateUnnamedFile means only that the file system has
// no unnamed files.
bool NoUnnamedFiles(int error_number);

// Gives the unnamed file fd a new short name in the folder, as CreateNewFile
// names its files; returns 0 or the error number.
int NameUnnamedFile(int fd, int folder_fd, std::string& name);

// Gives the unnamed file fd exactly that name; returns 0 or the error number
// (EEXIST when the name is taken: nothing is replaced).
int LinkUnnamedFile(int fd, int folder_fd, const std::string& name);

// A folder to make files in; O_PATH when it may be written but not read.
// Returns the descriptor or -errno.
int OpenFolder(const std::string& folder);

// Makes a rename lasting; a folder that cannot be synced is no failure.
void SyncFolder(int folder_fd);

// Where a signal finds a new file: returns a slot for ForgetNewFile (-1 when
// every slot is taken; the file is then left to the normal clean-up).
int RememberNewFile(int folder_fd, const std::string& name);
void ForgetNewFile(int slot);

// The message of a failed write or open of a new file.
std::string NewFileFailure(int error_number);

}  // namespace chargen
