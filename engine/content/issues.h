// Problems found in content, each named by file, object path and field.
#pragma once

#include <string>
#include <vector>

namespace vx {

struct ContentIssue {
  bool error = true;  // false: a warning
  std::string file;
  std::string object;
  std::string field;
  std::string message;
  std::string show() const;
};

class ContentIssues {
 public:
  void add(bool error, std::string file, std::string object, std::string field,
           std::string message);
  const std::vector<ContentIssue>& all() const { return issues_; }
  bool hasErrors() const;
  int errorCount() const;
  // Every issue, one a line.
  std::string show() const;

 private:
  std::vector<ContentIssue> issues_;
};

// What a component's own check reports through: the file and object are filled in.
class ComponentCheck {
 public:
  ComponentCheck(ContentIssues& out, std::string file, std::string object)
      : out_(out), file_(std::move(file)), object_(std::move(object)) {}
  void error(const std::string& field, const std::string& message) {
    out_.add(true, file_, object_, field, message);
  }
  void warning(const std::string& field, const std::string& message) {
    out_.add(false, file_, object_, field, message);
  }

 private:
  ContentIssues& out_;
  std::string file_, object_;
};

}  // namespace vx
