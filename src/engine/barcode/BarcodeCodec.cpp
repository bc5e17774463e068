#include "engine/barcode/BarcodeCodec.h"

#include "base/SharedLibrary.h"

namespace gamehost {
namespace {

constexpr const char* kEntry = "GamehostBarcodeCodec";
constexpr const char* kLibrary = "libgamehost_barcodes.so";

const BarcodeCodec& Load() {
    // A program that links the codec in, as the fuzzers do, finds it in itself.
    if (const auto self = SharedLibrary::Program(); self.Find(kEntry))
        return *self.Require<const BarcodeCodec*()>(kEntry)();
    const auto library = *SharedLibrary::Open(SharedLibrary::ProgramFolder() / kLibrary);
    return *library.Require<const BarcodeCodec*()>(kEntry)();
}

}  // namespace

const BarcodeCodec& BarcodeCodec::Loaded() {
    static const BarcodeCodec& codec = Load();
    return codec;
}

}  // namespace gamehost
