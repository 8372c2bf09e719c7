// Whole-file reads and crash-safe whole-file writes for the two files the
// game keeps beside its executable.
#pragma once

#include <stdexcept>
#include <string>

class EFileWriteError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Reads every byte of the file into `content`. False when the file is missing,
// is not a regular file, or cannot be read; `content` is then empty.
bool ReadWholeFile(const std::string& path, std::string& content);

// Replaces the file with `content` so that a reader sees either the old file
// or the new one, never a torn mix: the bytes go to a temporary file in the
// same folder, are flushed to disk, and the temporary file is renamed over the
// old one. A folder, a device or pipe, and a read-only file are refused.
// Throws EFileWriteError naming the file; the old file is then whole.
void WriteFileAtomic(const std::string& path, const std::string& content);
