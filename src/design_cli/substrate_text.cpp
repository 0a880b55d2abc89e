/*
 * Reads a substrate by giving ParseSubstrate a value reader that carries the option and its whole
 * text for use in messages. An error text that comes back is thrown as a UsageError, with the
 * option's name in front.
 */
#include "design_cli/substrate_text.h"

#include "design_cli/given_value.h"
#include "feed/feed_models.h"
#include "options/usage_error.h"

namespace tarvone {

namespace {

// The substrate's numbers, read as the rest of the command line reads them.
class SubstrateValues : public FeedValueReader {
 public:
  explicit SubstrateValues(std::string whole) : whole_(std::move(whole)) {}
  Extended Ratio(const std::string& text) const override {
    return ReadGivenText(whole_, text, ValueKind::Ratio).value;
  }
  Extended LengthMm(const std::string& text) const override {
    return ReadGivenText(whole_, text, ValueKind::LengthMm).value;
  }
  // The base class asks for this method, but a substrate names no pattern file, so the table is
  // empty.
  PatternTable PatternFile(const std::string&) const override { return {}; }

 private:
  std::string whole_;
};

}  // namespace

Substrate ReadSubstrate(const std::string& option, const std::string& text) {
  Substrate substrate;
  const std::string error =
      ParseSubstrate(text, SubstrateValues(option + " " + text + ":"), substrate);
  if (!error.empty()) throw UsageError{option + " " + error};
  return substrate;
}

}  // namespace tarvone
