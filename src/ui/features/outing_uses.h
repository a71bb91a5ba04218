#pragma once

#include <memory>

namespace velkaro {

struct PropUseInst;

// Opens what the day screen shows for an expedition, a piggy-bank stake or a captured zombie in the list of
// things under way: the running view while days remain, the end dialog once they are over. False for any
// other use, which is left to its own prop's dialogs.
bool OpenOutingUse(const std::shared_ptr<PropUseInst>& use);

}  // namespace velkaro
