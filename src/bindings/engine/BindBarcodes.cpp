#include "bindings/Bindings.h"
#include "engine/barcode/BarcodeReader.h"
#include "engine/barcode/BarcodeWriter.h"

namespace gamehost {

void BindBarcodes(Module& globals) {
    const Module kit = globals.Open("BarcodeKit");
    kit.Enum<BarcodeFormat>("BarcodeFormat");
    kit.Open("QrCode").Enum<ErrorCorrectionLevel>("ErrorCorrectionLevel");

    kit.Class<BarcodeWriter>("BarcodeWriter")
        .Constructor<>()
        .Method<&BarcodeWriter::Write>("Write")
        .Field<&BarcodeWriter::Format>("Format")
        .Field<&BarcodeWriter::Margin>("Margin")
        .Field<&BarcodeWriter::ErrorCorrection>("ErrorCorrection");

    kit.Class<BarcodeReader>("BarcodeReader")
        .Constructor<>()
        .Method<[](BarcodeReader& reader, const Handle<Texture>& texture) { return reader.Decode(texture); }>(
            "Decode")
        .Field<&BarcodeReader::TryHarder>("TryHarder")
        .Field<&BarcodeReader::TryRotate>("TryRotate")
        .Field<&BarcodeReader::PossibleFormat>("PossibleFormat")
        .Event<&BarcodeReader::ResultFound>("ResultFound")
        .Event<&BarcodeReader::ResultPointFound>("ResultPointFound");

    kit.Class<BarcodeResult>("Result")
        .Getter<&BarcodeResult::Text>("Text")
        .Getter<&BarcodeResult::Format>("Format")
        .Getter<&BarcodeResult::ResultPoints>("ResultPoints");

    kit.Class<BarcodePoint>("ResultPoint").Getter<&BarcodePoint::X>("X").Getter<&BarcodePoint::Y>("Y");
}

}  // namespace gamehost
