#pragma once

#include "engine/kernel/renderer.h"
#include "headless/animation/anim_controller.h"

namespace headless {

/// A weapon's model. Its holder poses it; the animation stage does not.
class SmdMesh final : public r::SmdMesh {
public:
    /// Empty for a model that the level has not defined.
    static fpp<r::SmdMesh> Create(const com::qjstring& model) {
        const ModelFile* file = FindModelFile(model);
        return file ? new SmdMesh(*file) : nullptr;
    }

    AnimController* GetAnimController() override { return &m_controller; }

private:
    explicit SmdMesh(const ModelFile& file) : m_controller(Skeleton::HandHeld(file), nullptr) {}

    AnimController m_controller;
};

}  // namespace headless
