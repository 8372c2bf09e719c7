// Lines of a text that arrives in pieces (a file read a piece at a time):
// cut as SplitLines cuts a whole text, while only the line that runs across
// a piece's end is kept, and of a line longer than any that is wanted only
// where it stands. Memory stays at one short line whatever the text's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TLinePieces {
public:
  // One line as it is handed over.
  struct TLine {
    std::string_view Text;    // without its end; empty when TooLong
    std::uint64_t Begin = 0;  // its first byte in the whole text
    std::uint64_t End = 0;    // one past its last byte, its line end included
    bool Ended = true;        // false only for a last line without its end
    bool TooLong = false;     // more than `longest` bytes before its end
  };

  // Lines longer than `longest` bytes (without their end) come as TooLong.
  explicit TLinePieces(std::size_t longest) : longest_(longest) {}

  // The next piece of the text. Calls `line(const TLine&)` with each line it
  // completes, in order; the views live only during the call.
  template <typename F>
  void Add(std::string_view piece, F&& line);
  // The text has ended: hands over the line it left open, if any.
  template <typename F>
  void Finish(F&& line);

private:
  // Takes `part` into the line under way, or only counts it once the line is too long.
  void Carry(std::string_view part);
  template <typename F>
  void HandCarried(std::uint64_t end, bool ended, F&& line);

  std::size_t longest_;
  std::uint64_t seen_ = 0;       // bytes of all pieces before the one in hand
  std::uint64_t lineBegin_ = 0;  // where the line under way began
  std::uint64_t carried_ = 0;    // its bytes that earlier pieces held
  std::string carry_;            // those bytes, while it is not too long
  bool crAtEnd_ = false;         // the line under way ended with a CR that closed the last piece
};

inline void TLinePieces::Carry(std::string_view part) {
  if (carried_ + part.size() <= longest_) {
    carry_.append(part);
  } else {
    carry_.clear();
  }
  carried_ += part.size();
}

template <typename F>
void TLinePieces::HandCarried(std::uint64_t end, bool ended, F&& line) {
  TLine l;
  l.TooLong = carried_ > longest_;
  if (!l.TooLong) l.Text = carry_;
  l.Begin = lineBegin_;
  l.End = end;
  l.Ended = ended;
  line(l);
  carry_.clear();
  carried_ = 0;
  lineBegin_ = end;
}

template <typename F>
void TLinePieces::Add(std::string_view piece, F&& line) {
  if (piece.empty()) return;
  std::size_t i = 0;
  if (crAtEnd_) {
    // A CR LF cut between two pieces is one line end.
    crAtEnd_ = false;
    if (piece[0] == '\n') i = 1;
    HandCarried(seen_ + i, true, line);
  }
  std::size_t start = i;
  for (; i < piece.size(); ++i) {
    const char c = piece[i];
    if (c != '\r' && c != '\n' && c != '\0') continue;
    const std::size_t textEnd = i;
    if (c == '\r') {
      if (i + 1 == piece.size()) {
        // Whether an LF follows only the next piece tells.
        if (carried_ == 0) lineBegin_ = seen_ + start;
        Carry(piece.substr(start, textEnd - start));
        crAtEnd_ = true;
        seen_ += piece.size();
        return;
      }
      if (piece[i + 1] == '\n') ++i;
    }
    const std::uint64_t end = seen_ + i + 1;
    if (carried_ != 0) {
      Carry(piece.substr(start, textEnd - start));
      HandCarried(end, true, line);
    } else {
      TLine l;
      l.TooLong = textEnd - start > longest_;
      if (!l.TooLong) l.Text = piece.substr(start, textEnd - start);
      l.Begin = seen_ + start;
      l.End = end;
      line(l);
      lineBegin_ = end;
    }
    start = i + 1;
  }
  if (start < piece.size()) {
    if (carried_ == 0) lineBegin_ = seen_ + start;
    Carry(piece.substr(start));
  }
  seen_ += piece.size();
}

template <typename F>
void TLinePieces::Finish(F&& line) {
  if (crAtEnd_) {
    crAtEnd_ = false;
    HandCarried(seen_, true, line);
  } else if (carried_ != 0) {
    HandCarried(seen_, false, line);
  }
}
