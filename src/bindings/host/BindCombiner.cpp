#include "bindings/Bindings.h"
#include "host/effects/combiner/DMCManager.h"

namespace gamehost {

void BindCombiner(Module& globals) {
    globals
        .Class<DMCManager, Behaviour>("DMCManager")
        // (hash, texture) Accepted and ignored.
        .Method<&DMCManager::AddElementByTexture>("AddElementByTexture")
        // (hash, followObj, sourceObj, spriteSizePowerOf2, atlasSizePowerOf2, camSize, layer) Shows the picture of
        // the hash on a quad that follows the object, first photographing the source into a cell of an atlas, with
        // an orthographic size of `camSize`, if the hash is new. Picture powers run from 4 to 9, atlas powers from
        // the picture's + 2 to 11; refused ones log an error, and a missing follower, or source of a new hash, is
        // an error.
        .Method<&DMCManager::AddElementByObj>("AddElementByObj")
        // (hash) Whether a batch holds the hash.
        .Method<&DMCManager::GetHashExist>("GetHashExist")
        // (hash, followObj) Another follower of a picture that is held already; an unknown hash logs an error,
        // after the follower got its marker.
        .Method<&DMCManager::AddElementByHash>("AddElementByHash")
        // (hash) Forgets the hash here only; its batch keeps the cell.
        .Method<&DMCManager::ReleaseHash>("ReleaseHash")
        // (hash) The object of the mesh that draws the hash's picture; nil, with an error logged, for an unknown
        // hash.
        .Method<&DMCManager::GetMeshObjByHash>("GetMeshObjByHash")
        // The lists of batches by the key of their sizes, each in the order of creation; scripts may hold the
        // lists.
        .Field<&DMCManager::Batches>("Batches")
        // The batch that holds each known hash.
        .Field<&DMCManager::HashMenu>("HashMenu")
        // The combiner, made on the object "DMC_Root" when there is none.
        .Getter<&DMCManager::Instance>("Instance");

    globals
        .Class<DMCBatch>("DMCBatch")
        // (spriteSizePowerOf2, atlasSizePowerOf2, id, layer) A batch of an empty atlas and mesh drawn in the
        // render layer of that name; an error for powers that the combiner refuses.
        .Constructor<int, int, int, std::string>()
        // (hash, followObj, sourceObj, size) Shows the hash's picture on the follower, the first follower
        // photographing the source into a free cell; false, changing nothing, when the hash is new and no cell is
        // free.
        .Method<&DMCBatch::AddElement>("AddElement")
        // Whether no cell of the atlas is free.
        .Method<&DMCBatch::IsFull>("IsFull")
        // The pass of a frame: orphaned hashes, evictions, then the mesh.
        .Method<&DMCBatch::Update>("Update")
        // The object of the batch's mesh; nil when it has none.
        .Method<&DMCBatch::GetMeshObj>("GetMeshObj")
        // The power of two of the picture size.
        .Field<&DMCBatch::SpriteSize>("SpriteSize")
        // The power of two of the atlas size.
        .Field<&DMCBatch::AtlasSize>("AtlasSize")
        // The number of the batch, given at its creation.
        .Field<&DMCBatch::ID>("ID");

    globals
        .Class<DMCMesh>("DMCMesh")
        // (mainTexture, name, layer) An empty mesh on the object "DMC_Mesh_" + name under the combiner, drawn with
        // that texture in the render layer of that name; without the shader "Unlit/Transparent" it logs an error
        // and stays without an object.
        .Constructor<Handle<Texture>, std::string, std::string>()
        // The object of the mesh; nil when it has none.
        .Method<&DMCMesh::GetMeshObj>("GetMeshObj")
        // (texture) The texture that the mesh is drawn with.
        .Method<&DMCMesh::SetMainTexture>("SetMainTexture")
        // (followObj, x0, y0, x1, y1) Gives the follower a quad, a freed one first, textured with the rectangle
        // (x0, y0)-(x1, y1) of the atlas.
        .Method<&DMCMesh::AddElement>("AddElement")
        // Frees the quads of destroyed followers, places the others on their transforms and hands the arrays to
        // the mesh.
        .Method<&DMCMesh::UpdateMesh>("UpdateMesh")
        // (pos) Moves the quad of that slot out of sight, until the next `UpdateMesh`.
        .Method<&DMCMesh::HidePos>("HidePos")
        // The shader of every batch's material, found at the first mesh.
        .Field<&DMCMesh::MeshRenderShader>("MeshRenderShader")
        // For scripts; the combiner never sets it.
        .Field<&DMCMesh::Parent>("Parent")
        // The name of the mesh, which that of its object ends with.
        .Field<&DMCMesh::Name>("Name");

    globals
        .Class<DMCTexture>("DMCTexture")
        // (spriteSizePowerOf2, atlasSizePowerOf2) An atlas of that size; an error for powers that the combiner
        // refuses.
        .Constructor<int, int>()
        // (size) The grab target parked for that width, else a new one, which is not parked.
        .Method<&DMCTexture::GetRT>("GetRT")
        // (size) A spare atlas of that width, else a new one.
        .Method<&DMCTexture::GetTexture>("GetTexture")
        // (obj, pos, size) Photographs the object into cell `pos`, with an orthographic size of `size`; the object
        // becomes a child of the grab camera and stays behind it.
        .Method<&DMCTexture::AddSpriteByObj>("AddSpriteByObj")
        // (source, target, x, y, texSize) Copies the source into the square of the target from (x, y) with side
        // `texSize`, in texture coordinates; without the copy shader it logs an error and copies nothing.
        .Method<&DMCTexture::CopyTexture>("CopyTexture")
        // (texture, pos) Accepted and ignored.
        .Method<&DMCTexture::AddSpriteByTexture>("AddSpriteByTexture")
        // The shader of the copy into a cell.
        .Field<&DMCTexture::BlitShader>("BlitShader")
        // The material of the copy into a cell.
        .Field<&DMCTexture::BlitMat>("BlitMat")
        // The grab targets parked by width.
        .Getter<&DMCTexture::RTPools>("RTPools")
        // The spare atlases by width, oldest first.
        .Getter<&DMCTexture::TexPools>("TexPools")
        // The hidden camera that photographs the sources, made at first use under the combiner's object.
        .Getter<&DMCTexture::GrabCamera>("GrabCamera")
        // The atlas.
        .Getter<&DMCTexture::Texture>("Texture");

    globals.Class<DMCObj, Behaviour>("DMCObj");
}

}  // namespace gamehost
