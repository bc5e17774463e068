#include "bindings/Bindings.h"
#include "engine/barcode/MultiBarcodeReader.h"
#include "engine/barcode/QrCodeReader.h"
#include "engine/barcode/QrCodeWriter.h"

namespace gamehost {

void BindBarcodes(Module& globals) {
    const Module kit = globals.Open("BarcodeKit");
    kit.Enum<BarcodeFormat>("BarcodeFormat");
    const Module qrCode = kit.Open("QrCode");
    qrCode.Enum<ErrorCorrectionLevel>("ErrorCorrectionLevel");

    kit.Class<BarcodeWriter>("BarcodeWriter")
        .Constructor<>()
        .Method<&BarcodeWriter::Encode>("Encode")
        .Method<&BarcodeWriter::Write>("Write")
        .Field<&BarcodeWriter::Format>("Format")
        .Field<&BarcodeWriter::Margin>("Margin")
        .Field<&BarcodeWriter::ErrorCorrection>("ErrorCorrection");

    kit.Class<BarcodeReader>("BarcodeReader")
        .Constructor<>()
        .Method<[](BarcodeReader& reader, const Handle<Texture>& texture) { return reader.Decode(texture); }>(
            "Decode")
        .Method<[](BarcodeReader& reader, const std::shared_ptr<LuminanceSource>& picture) {
            return reader.Decode(*picture);
        }>("Decode")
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

    const Module common = kit.Open("Common");
    common.Class<BarcodeMatrix>("BitMatrix")
        .Constructor<int, int>()
        .Method<&BarcodeMatrix::Get>("Get")
        .Method<&BarcodeMatrix::Set>("Set")
        .Method<&BarcodeMatrix::ToTexture>("ToTexture")
        .Getter<&BarcodeMatrix::Width>("Width")
        .Getter<&BarcodeMatrix::Height>("Height");
    common.Class<LuminanceSource>("LuminanceSource")
        .Method<&LuminanceSource::FromTexture>("FromTexture")
        .Method<&LuminanceSource::GetLuminance>("GetLuminance")
        .Method<&LuminanceSource::Crop>("Crop")
        .Method<&LuminanceSource::Invert>("Invert")
        .Getter<&LuminanceSource::Width>("Width")
        .Getter<&LuminanceSource::Height>("Height");
    common.Class<EncodingOptions>("EncodingOptions")
        .Constructor<>()
        .Field<&EncodingOptions::Width>("Width")
        .Field<&EncodingOptions::Height>("Height")
        .Field<&EncodingOptions::Margin>("Margin");
    common.Class<DecodingOptions>("DecodingOptions")
        .Constructor<>()
        .Field<&DecodingOptions::TryHarder>("TryHarder")
        .Field<&DecodingOptions::TryRotate>("TryRotate")
        .Field<&DecodingOptions::PureBarcode>("PureBarcode")
        .Field<&DecodingOptions::PossibleFormat>("PossibleFormat");

    qrCode.Class<QrCodeWriter>("QrCodeWriter")
        .Constructor<>()
        .Method<&QrCodeWriter::Encode>("Encode")
        .Method<&QrCodeWriter::Write>("Write")
        .Field<&QrCodeWriter::Options>("Options")
        .Field<&QrCodeWriter::ErrorCorrection>("ErrorCorrection");
    qrCode.Class<QrCodeReader>("QrCodeReader")
        .Constructor<>()
        .Method<&QrCodeReader::Decode>("Decode")
        .Field<&QrCodeReader::Options>("Options");

    kit.Open("Multi")
        .Class<MultiBarcodeReader>("MultiBarcodeReader")
        .Constructor<>()
        .Method<&MultiBarcodeReader::DecodeMultiple>("DecodeMultiple")
        .Field<&MultiBarcodeReader::Options>("Options");
}

}  // namespace gamehost
