#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Fields.h"

// What a game's own atlas packer keeps. The client loads these and reads none of them.

namespace gamehost {

/// The engine has no class of its own for a sprite atlas, so any asset may stand for one.
using SpriteAtlases = std::vector<Handle<Asset>>;

struct ABAtlasBinder : Behaviour {
    SpriteAtlases Atlas;
    std::string Explanation;

    void Describe(Fields& fields) override {
        Behaviour::Describe(fields);
        fields("Atlas", Atlas);
        fields("Explanation", Explanation);
    }
};

struct AtlasGroup : Asset {
    struct AtlasCombo {
        std::string Name;
        SpriteAtlases Atlas;

        void Describe(Fields& fields) {
            fields("Name", Name);
            fields("Atlas", Atlas);
        }
    };

    SpriteAtlases Atlas;
    std::vector<AtlasCombo> Combos;

    void Describe(Fields& fields) override {
        fields("Atlas", Atlas);
        fields("Combos", Combos);
    }
};

struct AtlasPermission : Behaviour {
    SpriteAtlases LegalPrivateAtlas;
    std::string Explanation;

    void Describe(Fields& fields) override {
        Behaviour::Describe(fields);
        fields("LegalPrivateAtlas", LegalPrivateAtlas);
        fields("Explanation", Explanation);
    }
};

}  // namespace gamehost
