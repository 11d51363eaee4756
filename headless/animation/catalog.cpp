/*
 * Keeps two name-keyed maps, of models and of bot files, which the Define functions fill and the
 * Find functions read by handing out pointers into them. Such a pointer survives further
 * definitions, since map nodes do not move, but it sees new contents once its name is defined
 * again, and it dangles after ResetCatalog. The engine reaches the same bot files through
 * GetCreatureConstDataRepos.
 */
#include "headless/animation/catalog.h"

#include "binding/log.h"
#include "engine/geometry/materials.h"

namespace headless {
namespace {

std::map<com::qjstring, ModelFile> s_models;
std::map<com::qjstring, BotFile> s_botFiles;

template <class T>
const T* Find(const std::map<com::qjstring, T>& definitions, const com::qjstring& name) {
    const auto found = definitions.find(name);
    return found == definitions.end() ? nullptr : &found->second;
}

class ConstDataRepos final : public eg::CreatureConstDataRepos {
public:
    fpp<eg::CreatureConstData> Get(const com::qjstring& botFilename) override {
        if (const BotFile* file = FindBotFile(botFilename))
            return file->constData;
        *rtl::g_pError << "Unknown bot file '" << botFilename << "'" << endl;
        return {};
    }
};

}  // namespace

void DefineModel(const ModelFile& model) { s_models[model.name] = model; }

void DefineBotFile(const com::qjstring& name, const BotFile& file) { s_botFiles[name] = file; }

const ModelFile* FindModelFile(const com::qjstring& name) { return Find(s_models, name); }

const BotFile* FindBotFile(const com::qjstring& name) { return Find(s_botFiles, name); }

void ResetCatalog() {
    s_botFiles.clear();
    s_models.clear();
    // The subscript creates the entry from a default ModelFile, whose name is empty, so the name
    // is set by hand.
    s_models[PLAIN_MODEL].name = PLAIN_MODEL;
}

}  // namespace headless

eg::CreatureConstDataRepos& eg::GetCreatureConstDataRepos() {
    static headless::ConstDataRepos s_repos;
    return s_repos;
}

const WGPhysMaterial* eg::CreatureConstData::GetFootStepMaterial() const {
    static const WGPhysMaterial s_foot{.name = physmat::MAT_BASE_MEAT};
    return &s_foot;
}
