#include "exchange/gedcom_root.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "exchange/gedcom_import.h"

namespace exchange {
namespace {

// Walks the descendants of individuals, marking each individual and family it reaches with the
// number of the walk, so that a walk costs what it reaches and needs no clearing.
class DescendantWalk {
  public:
    explicit DescendantWalk(const GedcomFile& file)
        : file_(file),
          individualMark_(file.individuals.size(), 0),
          familyMark_(file.families.size(), 0) {}

    // Starts a new walk unless `continuing`, in which case what earlier walks reached counts
    // as reached already; returns how many individuals this walk reached.
    std::size_t walk(std::size_t from, bool continuing = false) {
        if (!continuing) ++walkNumber_;
        std::size_t reached = 0;
        pending_.assign(1, from);
        while (!pending_.empty()) {
            const std::size_t individual = pending_.back();
            pending_.pop_back();
            for (std::size_t family : file_.partnerIn[individual]) {
                if (familyMark_[family] == walkNumber_) continue;
                familyMark_[family] = walkNumber_;
                for (std::size_t child : file_.children[family]) {
                    if (individualMark_[child] == walkNumber_) continue;
                    individualMark_[child] = walkNumber_;
                    ++reached;
                    pending_.push_back(child);
                }
            }
        }
        return reached;
    }

    bool reachedByCurrentWalk(std::size_t individual) const {
        return individualMark_[individual] == walkNumber_;
    }
    void markReached(std::size_t individual) { individualMark_[individual] = walkNumber_; }

  private:
    const GedcomFile& file_;
    std::vector<std::uint32_t> individualMark_, familyMark_;
    std::uint32_t walkNumber_ = 0;
    std::vector<std::size_t> pending_;
};

bool hasParents(const GedcomFile& file, std::size_t individual) {
    for (std::size_t family : file.childOf[individual])
        if (!file.partners[family].empty()) return true;
    return false;
}

// True for everyone on a loop of descent or below one: those left when, from the individuals
// without parents on, each individual is taken once every family it is a child of has had all
// its partners taken.
std::vector<bool> atOrBelowLoops(const GedcomFile& file) {
    std::vector<std::size_t> untakenPartners(file.families.size());
    for (std::size_t family = 0; family < file.families.size(); ++family)
        untakenPartners[family] = file.partners[family].size();
    std::vector<std::size_t> untakenParentFamilies(file.individuals.size());
    std::vector<std::size_t> ready;
    for (std::size_t individual = 0; individual < file.individuals.size(); ++individual) {
        for (std::size_t family : file.childOf[individual])
            if (!file.partners[family].empty()) ++untakenParentFamilies[individual];
        if (untakenParentFamilies[individual] == 0) ready.push_back(individual);
    }
    std::vector<bool> left(file.individuals.size(), true);
    while (!ready.empty()) {
        const std::size_t individual = ready.back();
        ready.pop_back();
        left[individual] = false;
        for (std::size_t family : file.partnerIn[individual]) {
            if (--untakenPartners[family] > 0) continue;
            for (std::size_t child : file.children[family])
                if (--untakenParentFamilies[child] == 0) ready.push_back(child);
        }
    }
    return left;
}

// Every family of the individual has exactly one other partner, the same one, who has parents
// and is no descendant of the individual (one on or below a loop of descent might be).
bool outdoneByPartnersParent(const GedcomFile& file, const std::vector<bool>& atOrBelowLoop,
                             std::size_t individual) {
    const auto families = file.partnerIn[individual];
    if (families.empty()) return false;
    std::size_t partner = 0;
    for (std::size_t at = 0; at < families.size(); ++at) {
        const auto partners = file.partners[families[at]];
        if (partners.size() != 2) return false;
        const std::size_t other = partners[0] == individual ? partners[1] : partners[0];
        if (at > 0 && other != partner) return false;
        partner = other;
    }
    return partner != individual && !atOrBelowLoop[partner] && hasParents(file, partner);
}

// Individuals without parents, then the first of each group that none of those reach.
std::vector<std::size_t> candidates(const GedcomFile& file, DescendantWalk& walk) {
    std::vector<std::size_t> tops;
    std::vector<bool> parentless(file.individuals.size());
    const std::vector<bool> atOrBelowLoop = atOrBelowLoops(file);
    for (std::size_t individual = 0; individual < file.individuals.size(); ++individual)
        parentless[individual] = !hasParents(file, individual);
    bool first = true;
    for (std::size_t individual = 0; individual < file.individuals.size(); ++individual) {
        if (!parentless[individual]) continue;
        walk.walk(individual, !first);
        first = false;
        walk.markReached(individual);
        if (!outdoneByPartnersParent(file, atOrBelowLoop, individual)) tops.push_back(individual);
    }
    for (std::size_t individual = 0; individual < file.individuals.size(); ++individual) {
        if (!first && walk.reachedByCurrentWalk(individual)) continue;
        walk.walk(individual, !first);
        first = false;
        walk.markReached(individual);
        tops.push_back(individual);
    }
    std::sort(tops.begin(), tops.end());
    return tops;
}

}  // namespace

std::size_t individualWithMostDescendants(const GedcomFile& file) {
    DescendantWalk walk(file);
    std::size_t best = 0, mostDescendants = 0;
    bool any = false;
    // The two partners of a family that is each one's only family have the same descendants.
    // 32 bits, as the file's other indices: no file has 4 billion individuals.
    constexpr std::uint32_t notCounted = UINT32_MAX;
    std::vector<std::uint32_t> onlyFamilyCount(file.families.size(), notCounted);
    for (std::size_t individual : candidates(file, walk)) {
        const auto families = file.partnerIn[individual];
        std::size_t count = 0;
        if (families.size() == 1 && onlyFamilyCount[families[0]] != notCounted) {
            count = onlyFamilyCount[families[0]];
        } else {
            count = walk.walk(individual);
            if (families.size() == 1)
                onlyFamilyCount[families[0]] = static_cast<std::uint32_t>(count);
        }
        if (!any || count > mostDescendants) {
            best = individual;
            mostDescendants = count;
            any = true;
        }
    }
    return best;
}

std::size_t defaultRoot(const GedcomFile& file) {
    if (!file.rootXref.empty())
        if (const auto named = individualNamed(file, file.rootXref)) return *named;
    return individualWithMostDescendants(file);
}

}  // namespace exchange
