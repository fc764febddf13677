#pragma once

// The new files the writers (ReplacingFile, FolderWriter) make beside their
// targets: short names, made private and exclusive, remembered where a signal
// finds them to remove them until they are named.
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
