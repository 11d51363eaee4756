/*
 * Keeps each link in two lists, one at either end, so that the end which drops it can erase itself
 * from the other's list.
 */
#include "engine/physics/links.h"

#include <algorithm>

PHLinker::~PHLinker() {
    for (PHLinked* linked : m_linked)
        std::erase(linked->m_linkers, this);
}

void PHLinker::Link(PHLinked& linked) {
    if (std::find(m_linked.begin(), m_linked.end(), &linked) != m_linked.end())
        return;
    m_linked.push_back(&linked);
    linked.m_linkers.push_back(this);
}

void PHLinked::UnlinkAll() {
    for (PHLinker* linker : m_linkers)
        std::erase(linker->m_linked, this);
    m_linkers.clear();
}
