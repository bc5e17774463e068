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

    // Codes are black modules on white, their texts in UTF-8 and, where the symbology can say so, marked as UTF-8.
    // Pictures have (0, 0) at their bottom left, as textures do.
    kit.Class<BarcodeWriter>("BarcodeWriter")
        // A writer of QR codes with the symbology's own margin and error correction M.
        .Constructor<>()
        // (text, width, height) The modules of the text at that size in pixels; a text that the symbology cannot
        // hold, or a size too small for it, is an error.
        .Method<&BarcodeWriter::Encode>("Encode")
        // (text, width, height) The same as a texture.
        .Method<&BarcodeWriter::Write>("Write")
        // The symbology it writes; `None` is an error when writing.
        .Field<&BarcodeWriter::Format>("Format")
        // The quiet zone around the code, in modules; negative for the symbology's own.
        .Field<&BarcodeWriter::Margin>("Margin")
        // How much of a QR code may be lost and still read; other symbologies ignore it.
        .Field<&BarcodeWriter::ErrorCorrection>("ErrorCorrection");

    kit.Class<BarcodeReader>("BarcodeReader")
        // A reader of every format, which tries harder and reads turned codes.
        .Constructor<>()
        // (texture) The first barcode in the texture's pixels, or nil; what it finds raises `ResultFound`, then
        // `ResultPointFound` for each point.
        .Method<[](BarcodeReader& reader, const Handle<Texture>& texture) { return reader.Decode(texture); }>(
            "Decode")
        // (picture) The first barcode in a brightness picture, or nil, as with a texture.
        .Method<[](BarcodeReader& reader, const std::shared_ptr<LuminanceSource>& picture) {
            return reader.Decode(*picture);
        }>("Decode")
        // Whether it looks longer, and finds more in a poor picture.
        .Field<&BarcodeReader::TryHarder>("TryHarder")
        // Whether it also reads a code that is turned a quarter or half.
        .Field<&BarcodeReader::TryRotate>("TryRotate")
        // The one format it looks for; `None` for every format.
        .Field<&BarcodeReader::PossibleFormat>("PossibleFormat")
        // With each barcode that `Decode` finds.
        .Event<&BarcodeReader::ResultFound>("ResultFound")
        // With each point of a barcode that `Decode` finds, after `ResultFound`.
        .Event<&BarcodeReader::ResultPointFound>("ResultPointFound");

    kit.Class<BarcodeResult>("Result")
        // What the code says, in UTF-8.
        .Getter<&BarcodeResult::Text>("Text")
        // The symbology it was written in.
        .Getter<&BarcodeResult::Format>("Format")
        // Where it was found: the corners of a QR code, or the ends of the line that read a linear code.
        .Getter<&BarcodeResult::ResultPoints>("ResultPoints");

    kit.Class<BarcodePoint>("ResultPoint")
        // Pixels from the picture's left.
        .Getter<&BarcodePoint::X>("X")
        // Pixels from the picture's bottom.
        .Getter<&BarcodePoint::Y>("Y");

    const Module common = kit.Open("Common");
    common
        .Class<BarcodeMatrix>("BitMatrix")
        // (width, height) All light modules of that size; a size that a picture cannot have is an error.
        .Constructor<int, int>()
        // (x, y) Whether the module there is dark; false outside.
        .Method<&BarcodeMatrix::Get>("Get")
        // (x, y, dark) Makes the module there dark or light; a place outside is an error.
        .Method<&BarcodeMatrix::Set>("Set")
        // A new texture of the modules, black on white, one a pixel.
        .Method<&BarcodeMatrix::ToTexture>("ToTexture")
        // Modules across.
        .Getter<&BarcodeMatrix::Width>("Width")
        // Modules up.
        .Getter<&BarcodeMatrix::Height>("Height");
    // The brightness of a picture, 0 for black to 255 for white, which is what readers look at.
    common
        .Class<LuminanceSource>("LuminanceSource")
        // (texture) The brightness of a texture's pixels, transparent ones read as white; nil is an error.
        .Method<&LuminanceSource::FromTexture>("FromTexture")
        // (x, y) The brightness of a pixel, from 0 to 255; 0 outside.
        .Method<&LuminanceSource::GetLuminance>("GetLuminance")
        // (x, y, width, height) The part of that rectangle that lies within the picture, as a picture of its own.
        .Method<&LuminanceSource::Crop>("Crop")
        // A copy with light and dark swapped, for light codes on dark ground.
        .Method<&LuminanceSource::Invert>("Invert")
        // Pixels across.
        .Getter<&LuminanceSource::Width>("Width")
        // Pixels up.
        .Getter<&LuminanceSource::Height>("Height");
    common
        .Class<EncodingOptions>("EncodingOptions")
        // Options for a picture of 256 by 256 pixels with the symbology's own margin.
        .Constructor<>()
        // The width of the picture, in pixels.
        .Field<&EncodingOptions::Width>("Width")
        // The height of the picture, in pixels.
        .Field<&EncodingOptions::Height>("Height")
        // The quiet zone around the code, in modules; negative for the symbology's own.
        .Field<&EncodingOptions::Margin>("Margin");
    common
        .Class<DecodingOptions>("DecodingOptions")
        // Options for every format, which try harder and read turned codes.
        .Constructor<>()
        // Whether it looks longer, and finds more in a poor picture.
        .Field<&DecodingOptions::TryHarder>("TryHarder")
        // Whether it also reads a code that is turned a quarter or half.
        .Field<&DecodingOptions::TryRotate>("TryRotate")
        // Whether the picture is the code alone, as a writer made it: read much faster, and nothing else.
        .Field<&DecodingOptions::PureBarcode>("PureBarcode")
        // The one format to look for; `None` for every format.
        .Field<&DecodingOptions::PossibleFormat>("PossibleFormat");

    qrCode
        .Class<QrCodeWriter>("QrCodeWriter")
        // A writer of 256 by 256 pixels, with the symbology's own margin and error correction M.
        .Constructor<>()
        // (text) The modules of the text at the size and margin of `Options`; a text too long for a QR code, or a
        // size too small for it, is an error.
        .Method<&QrCodeWriter::Encode>("Encode")
        // (text) The same as a texture.
        .Method<&QrCodeWriter::Write>("Write")
        // The size and margin of what it writes.
        .Field<&QrCodeWriter::Options>("Options")
        // How much of the code may be lost and still read.
        .Field<&QrCodeWriter::ErrorCorrection>("ErrorCorrection");
    qrCode
        .Class<QrCodeReader>("QrCodeReader")
        // A reader with the default options.
        .Constructor<>()
        // (texture) The first QR code in the texture's pixels, or nil; other symbologies are never read.
        .Method<&QrCodeReader::Decode>("Decode")
        // How it looks; its format is always QR code.
        .Field<&QrCodeReader::Options>("Options");

    kit.Open("Multi")
        .Class<MultiBarcodeReader>("MultiBarcodeReader")
        // A reader with the default options.
        .Constructor<>()
        // (texture) Every code in the texture's pixels, as on a sheet of tickets; empty when there is none.
        .Method<&MultiBarcodeReader::DecodeMultiple>("DecodeMultiple")
        // How it looks.
        .Field<&MultiBarcodeReader::Options>("Options");
}

}  // namespace gamehost
