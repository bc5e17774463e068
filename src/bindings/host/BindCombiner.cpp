#include "bindings/Bindings.h"
#include "host/effects/combiner/DMCManager.h"

namespace gamehost {

void BindCombiner(Module& globals) {
    globals.Class<DMCManager, Behaviour>("DMCManager")
        .Method<&DMCManager::AddElementByTexture>("AddElementByTexture")
        .Method<&DMCManager::AddElementByObj>("AddElementByObj")
        .Method<&DMCManager::GetHashExist>("GetHashExist")
        .Method<&DMCManager::AddElementByHash>("AddElementByHash")
        .Method<&DMCManager::ReleaseHash>("ReleaseHash")
        .Method<&DMCManager::GetMeshObjByHash>("GetMeshObjByHash")
        .Field<&DMCManager::Batches>("Batches")
        .Field<&DMCManager::HashMenu>("HashMenu")
        .Getter<&DMCManager::Instance>("Instance");

    globals.Class<DMCBatch>("DMCBatch")
        .Constructor<int, int, int, std::string>()
        .Method<&DMCBatch::AddElement>("AddElement")
        .Method<&DMCBatch::IsFull>("IsFull")
        .Method<&DMCBatch::Update>("Update")
        .Method<&DMCBatch::GetMeshObj>("GetMeshObj")
        .Field<&DMCBatch::SpriteSize>("SpriteSize")
        .Field<&DMCBatch::AtlasSize>("AtlasSize")
        .Field<&DMCBatch::ID>("ID");

    globals.Class<DMCMesh>("DMCMesh")
        .Constructor<Handle<Texture>, std::string, std::string>()
        .Method<&DMCMesh::GetMeshObj>("GetMeshObj")
        .Method<&DMCMesh::SetMainTexture>("SetMainTexture")
        .Method<&DMCMesh::AddElement>("AddElement")
        .Method<&DMCMesh::UpdateMesh>("UpdateMesh")
        .Method<&DMCMesh::HidePos>("HidePos")
        .Field<&DMCMesh::MeshRenderShader>("MeshRenderShader")
        .Field<&DMCMesh::Parent>("Parent")
        .Field<&DMCMesh::Name>("Name");

    globals.Class<DMCTexture>("DMCTexture")
        .Constructor<int, int>()
        .Method<&DMCTexture::GetRT>("GetRT")
        .Method<&DMCTexture::GetTexture>("GetTexture")
        .Method<&DMCTexture::AddSpriteByObj>("AddSpriteByObj")
        .Method<&DMCTexture::CopyTexture>("CopyTexture")
        .Method<&DMCTexture::AddSpriteByTexture>("AddSpriteByTexture")
        .Field<&DMCTexture::BlitShader>("BlitShader")
        .Field<&DMCTexture::BlitMat>("BlitMat")
        .Getter<&DMCTexture::RTPools>("RTPools")
        .Getter<&DMCTexture::TexPools>("TexPools")
        .Getter<&DMCTexture::GrabCamera>("GrabCamera")
        .Getter<&DMCTexture::Texture>("Texture");

    globals.Class<DMCObj, Behaviour>("DMCObj");
}

}  // namespace gamehost
