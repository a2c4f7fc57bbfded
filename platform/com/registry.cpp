// The registry: an in-memory tree of keys, each with named values, mirrored
// to a file after every change, or after every change of many values.
#include "platform/com/registry.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "platform/com/registry_file.h"

namespace {

// Keeps the registry as a tree of nodes in memory and copies it to a file when one is open.
// Lookups go through lower-case map keys, while each node and value also holds the spelling it was
// first given. Public methods that change the tree lock the mutex, edit through Find or Create,
// and finish with Save, which writes at once or, inside an open change, leaves the write to the
// outermost EndChange. Open goes the other way, decoding a file into a separate tree that replaces
// the current one only when all of it was accepted.
std::string Lower(std::string_view s) {
  std::string r(s);
  // Only A to Z are folded, by adding 32 ('A' 65 becomes 'a' 97); other bytes, such as those of
  // accented letters, compare exactly.
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  return r;
}

// Splits "A\B\C" into its parts; false when any part is empty.
bool SplitPath(const std::string& path, std::vector<std::string>* parts) {
  parts->clear();
  size_t start = 0;
  while (true) {
    size_t end = path.find('\\', start);
    std::string part =
        path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Catches an empty path, a leading or trailing backslash and a doubled one. The parts found
    // before it remain in the output.
    if (part.empty()) return false;
    parts->push_back(std::move(part));
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

// A node owns its children, so erasing one from the map frees the whole subtree below it. The root
// has no name and holds no values, as an empty key path is refused.
struct Node {
  std::string name;                                       // as first written
  std::map<std::string, std::unique_ptr<Node>> children;  // by lower-case name
  struct Value {
    std::string name;
    std::string data;
  };
  std::map<std::string, Value> values;  // by lower-case name
};

}  // namespace

// The helpers here take no lock themselves: the mutex is not recursive, and the Registry methods
// already hold it when they call them.
struct Registry::Impl {
  mutable std::mutex mutex;
  Node root;
  std::string path;
  int changeDepth = 0;    // open RegistryChange scopes
  bool unwritten = false;  // a change inside them is not in the file yet
  unsigned long fileWrites = 0;

  Node* Find(const std::string& key) const {
    std::vector<std::string> parts;
    if (!SplitPath(key, &parts)) return nullptr;
    const Node* n = &root;
    for (const std::string& p : parts) {
      auto it = n->children.find(Lower(p));
      if (it == n->children.end()) return nullptr;
      n = it->second.get();
    }
    // Lets callers that edit the node share this lookup; the reading ones take the result as a
    // const pointer.
    return const_cast<Node*>(n);
  }

  // Makes every missing key along the path, parents included; null only for a malformed path.
  Node* Create(const std::string& key) {
    std::vector<std::string> parts;
    if (!SplitPath(key, &parts)) return nullptr;
    Node* n = &root;
    for (const std::string& p : parts) {
      // operator[] adds an empty pointer for an unknown name, which the next test fills. A key
      // already there keeps its spelling.
      std::unique_ptr<Node>& child = n->children[Lower(p)];
      if (!child) {
        child = std::make_unique<Node>();
        child->name = p;
      }
      n = child.get();
    }
    return n;
  }

  // Every key below `n` (whose path is `prefix`) in file form.
  static void Collect(const Node& n, const std::string& prefix,
                      std::vector<registry_file::Line>* lines) {
    for (const auto& [lower, child] : n.children) {
      std::string key = prefix.empty() ? child->name : prefix + "\\" + child->name;
      // A key without values needs a line of its own, or it would be lost on reloading. One with
      // values is recreated from their lines.
      if (child->values.empty()) {
        registry_file::Line l;
        l.keyOnly = true;
        l.key = key;
        lines->push_back(std::move(l));
      }
      for (const auto& [lowerName, v] : child->values) {
        registry_file::Line l;
        l.key = key;
        l.name = v.name;
        l.value = v.data;
        lines->push_back(std::move(l));
      }
      Collect(*child, key, lines);
    }
  }

  std::vector<registry_file::Line> Lines() const {
    std::vector<registry_file::Line> lines;
    Collect(root, "", &lines);
    return lines;
  }

  // Writes the file when one is open, or leaves it to the end of the
  // change that is open; false when the write fails.
  bool Save() {
    // True here means only that the change was noted; whether the file could be written is known
    // from EndChange.
    if (changeDepth > 0) {
      unwritten = true;
      return true;
    }
    return Write();
  }

  bool Write() {
    unwritten = false;
    // With no file open the tree lives in memory alone, and that counts as success.
    if (path.empty()) return true;
    // Counts attempts, so a failed write is included.
    ++fileWrites;
    return registry_file::WriteFileAtomically(path, registry_file::Encode(Lines()));
  }
};

Registry& Registry::Instance() {
  static Registry registry;
  return registry;
}

Registry::Registry() : impl_(new Impl) {}

bool Registry::Open(const std::string& path) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // An empty path detaches the registry from its file but keeps the keys in memory.
  if (path.empty()) {
    impl_->path.clear();
    return true;
  }
  std::string text;
  bool exists = false;
  Node loaded;
  // When reading fails and the file does not exist, the tree starts empty and the path is still
  // adopted, so a later change writes to it. A file that exists but cannot be read is an error.
  if (registry_file::ReadFile(path, &text, &exists)) {
    std::vector<registry_file::Line> lines;
    if (!registry_file::Decode(text, &lines, nullptr)) return false;
    // Build into a scratch registry so that a bad file leaves this one as is.
    Impl scratch;
    for (const registry_file::Line& l : lines) {
      Node* n = scratch.Create(l.key);
      if (!n) return false;
      if (!l.keyOnly) {
        auto& v = n->values[Lower(l.name)];
        // If a file names a value twice in different case, the first spelling stays and the last
        // data wins.
        if (v.name.empty()) v.name = l.name;
        v.data = l.value;
      }
    }
    loaded = std::move(scratch.root);
  } else if (exists) {
    return false;
  }
  // Nothing of the current registry has been altered before this point, so each earlier failure
  // leaves both tree and path as they were.
  impl_->root = std::move(loaded);
  impl_->path = path;
  impl_->unwritten = false;  // what was loaded replaces what was not written
  return true;
}

const std::string& Registry::Path() const { return impl_->path; }

void Registry::Clear() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->root.children.clear();
  // With a file open, this empties the file as well.
  impl_->Save();
}

bool Registry::CreateKey(const std::string& key) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  if (!impl_->Create(key)) return false;
  return impl_->Save();
}

bool Registry::SetValue(const std::string& key, const std::string& name, const std::string& value) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  Node* n = impl_->Create(key);
  if (!n) return false;
  // try_emplace leaves an existing entry in place: setting "Path" and then "PATH" gives one value,
  // still named "Path", with the newer data. An empty name is valid and serves as the key's
  // default value.
  auto [it, inserted] = n->values.try_emplace(Lower(name));
  if (inserted) it->second.name = name;
  it->second.data = value;
  return impl_->Save();
}

std::optional<std::string> Registry::GetValue(const std::string& key,
                                              const std::string& name) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  const Node* n = impl_->Find(key);
  if (!n) return std::nullopt;
  auto it = n->values.find(Lower(name));
  if (it == n->values.end()) return std::nullopt;
  return it->second.data;
}

bool Registry::KeyExists(const std::string& key) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->Find(key) != nullptr;
}

bool Registry::DeleteKey(const std::string& key) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  size_t cut = key.rfind('\\');
  // "A\B\C" is erased as "C" from the children of "A\B"; a key without a backslash is a child of
  // the root.
  Node* parent = cut == std::string::npos ? &impl_->root : impl_->Find(key.substr(0, cut));
  if (!parent) return false;
  std::string last = cut == std::string::npos ? key : key.substr(cut + 1);
  // Takes all subkeys along. A key that is not there answers false and causes no save.
  if (last.empty() || parent->children.erase(Lower(last)) == 0) return false;
  return impl_->Save();
}

bool Registry::DeleteValue(const std::string& key, const std::string& name) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  Node* n = impl_->Find(key);
  if (!n || n->values.erase(Lower(name)) == 0) return false;
  return impl_->Save();
}

std::vector<std::string> Registry::SubKeys(const std::string& key) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  std::vector<std::string> names;
  // Lists direct children only, in order of their lower-case names; a missing key gives an empty
  // list.
  if (const Node* n = impl_->Find(key))
    for (const auto& [lower, child] : n->children) names.push_back(child->name);
  return names;
}

void Registry::BeginChange() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // The depth belongs to the one registry, so changes made by other threads meanwhile are held
  // back too.
  ++impl_->changeDepth;
}

bool Registry::EndChange() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // An end without a matching begin is ignored, so the depth cannot go below zero.
  if (impl_->changeDepth == 0) return true;
  // Only the outermost end writes: with two scopes open, the first call goes from 2 to 1 and
  // returns, the second reaches 0 and writes if anything changed.
  if (--impl_->changeDepth > 0 || !impl_->unwritten) return true;
  return impl_->Write();
}

unsigned long Registry::FileWrites() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->fileWrites;
}

std::vector<RegistryEntry> Registry::Entries(bool withEmptyKeys) const {
  std::vector<registry_file::Line> lines;
  {
    // The lines are copies, so filtering and sorting can run after the lock is released.
    std::lock_guard<std::mutex> lock(impl_->mutex);
    lines = impl_->Lines();
  }
  std::vector<RegistryEntry> entries;
  for (registry_file::Line& l : lines) {
    if (l.keyOnly && !withEmptyKeys) continue;
    entries.push_back({std::move(l.key), std::move(l.name), std::move(l.value)});
  }
  // Sort by whole key path, then value name, both without regard to case.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const RegistryEntry& a, const RegistryEntry& b) {
                     // The tree walk orders names level by level, which differs from whole paths:
                     // it gives "a\c" before "a b", but a blank sorts before a backslash, so "a b"
                     // comes first here.
                     std::string ka = Lower(a.key), kb = Lower(b.key);
                     if (ka != kb) return ka < kb;
                     return Lower(a.name) < Lower(b.name);
                   });
  return entries;
}
