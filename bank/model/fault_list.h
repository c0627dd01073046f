#pragma once
// The faults found in one file, in the order found: at most
// most_faults_listed of them are kept, and one added past that is only
// counted as cut, so a file that is wrong throughout cannot make a reader or
// the checker keep more. A reader lists its faults by place (bank_fault), the
// checker as the lines it prints; both lists keep the cap here.

#include "bank/model/bank_limits.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace mireltest {

template <typename Fault>
class fault_list {
public:
    // Keeps `fault` while there is room; past it, the list is cut.
    void add(Fault fault) {
        if (full()) {
            cut_ = true;
            return;
        }
        faults_.push_back(std::move(fault));
    }

    // Every fault of `other`, each as `as_this` makes it, in its order; a
    // list that was cut makes this one cut.
    template <typename Other, typename Convert>
    void add_all(const fault_list<Other>& other, Convert as_this) {
        for (const Other& fault : other) add(as_this(fault));
        if (other.cut()) cut_ = true;
    }

    // No more faults are kept: one added now only cuts the list.
    bool full() const { return std::ssize(faults_) >= most_faults_listed; }
    // More faults were added than are kept.
    bool cut() const { return cut_; }

    bool empty() const { return faults_.empty(); }
    std::size_t size() const { return faults_.size(); }
    const Fault& operator[](std::size_t k) const { return faults_[k]; }
    const Fault& front() const { return faults_.front(); }
    const Fault& back() const { return faults_.back(); }
    auto begin() const { return faults_.cbegin(); }
    auto end() const { return faults_.cend(); }

private:
    std::vector<Fault> faults_;
    bool cut_ = false;
};

}  // namespace mireltest
