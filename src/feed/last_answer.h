// The last answer of a costly search, kept for the same question asked again: the design
// page asks for a whole design at every key, and most keys leave the feed as it was (the
// dish's diameter, the F/D rows), so its best F/D need not be searched for again.
#pragma once

#include <mutex>
#include <optional>
#include <utility>

namespace tarvone {

template <class Question, class Answer>
class LastAnswer {
 public:
  // The answer kept when same(kept question, question) holds, else work()'s, kept instead.
  template <class Same, class Work>
  Answer Of(const Question& question, Same&& same, Work&& work) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!last_ || !same(last_->first, question)) last_.emplace(question, work());
    return last_->second;
  }

 private:
  std::mutex mutex_;
  std::optional<std::pair<Question, Answer>> last_;
};

}  // namespace tarvone
