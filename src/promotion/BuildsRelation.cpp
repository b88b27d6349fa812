/*
 * Owns the process-wide build table, created on first use and read-only to outsiders.
 */
#include "promotion/BuildsRelation.h"

namespace ss {

BuildsRelation::Table& BuildsRelation::MutableAllBuilds() {
    static Table table;
    return table;
}

const BuildsRelation::Table& BuildsRelation::AllBuilds() {
    return MutableAllBuilds();
}

}  // namespace ss
