/*
 * Hands out script lines one at a time, either split in advance from a whole text or read from a
 * stream on demand, with LF and CRLF line ends treated alike.
 */
#include "hostapp/app/line_source.h"

namespace hostapp {

namespace {
void DropCarriageReturn(std::string* line) {
  if (!line->empty() && line->back() == '\r') line->pop_back();
}
}  // namespace

TextLineSource::TextLineSource(const std::string& text) {
  size_t start = 0;
  // A final line break adds no empty line, but blank lines inside are kept: "a\n\nb\n" gives "a",
  // "" and "b".
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    DropCarriageReturn(&line);
    lines_.push_back(std::move(line));
    start = end + 1;
  }
}

bool TextLineSource::Next(std::string* line) {
  if (next_ >= lines_.size()) return false;
  *line = lines_[next_++];
  return true;
}

bool StreamLineSource::Next(std::string* line) {
  if (promptOut_) *promptOut_ << prompt_ << std::flush;
  if (!std::getline(in_, *line)) {
    if (promptOut_) *promptOut_ << '\n' << std::flush;
    return false;
  }
  DropCarriageReturn(line);
  return true;
}

}  // namespace hostapp
