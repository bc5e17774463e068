local test = require "Scenario"
local stage = require "Stage"
local Kit = BarcodeKit

local texts = {"灯笼湖：欢迎", "https://lantern.example/play?from=qr"}

test("a QR code reads back from its texture, at its corners", function()
    local writer, reader = Kit.BarcodeWriter.New(), Kit.BarcodeReader.New()
    test.Equal(writer.Format, Kit.BarcodeFormat.QrCode)
    local heard = {}
    reader.ResultFound = reader.ResultFound + function(result) heard[#heard + 1] = result.Text end
    reader.ResultPointFound = reader.ResultPointFound + function() heard[#heard + 1] = "point" end
    for _, text in ipairs(texts) do
        local texture = writer:Write(text, 200, 200)
        test.Equal({texture.Width, texture.Height}, {200, 200})
        -- The quiet zone is white.
        test.Pixels({{2, 2, "#FFFFFF"}, {197, 197, "#FFFFFF"}}, texture)
        local result = reader:Decode(texture)
        test.Equal({result.Text, result.Format}, {text, Kit.BarcodeFormat.QrCode})
        test.Equal(result.ResultPoints.Length >= 3, true)
        for i = 0, result.ResultPoints.Length - 1 do
            local point = result.ResultPoints[i]
            test.Equal(point.X > 0 and point.X < 200 and point.Y > 0 and point.Y < 200, true, text)
        end
    end
    test.Equal(heard[1], texts[1])
    test.Equal(heard[2], "point")
end)

test("a code read from the screen, and nothing from a blank picture", function()
    local canvas = stage.New()
    local shown = stage.Add(stage.Rect(canvas, "Code", 100, 100, 300, 300), Engine.UI.RawImage)
    shown.Texture = Kit.BarcodeWriter.New():Write(texts[2], 150, 150)
    test.Frames(2)
    local reader = Kit.BarcodeReader.New()
    test.Equal(reader:Decode(Engine.Screen.Capture()).Text, texts[2])
    test.Equal(reader:Decode(Engine.Texture.New(64, 64)), nil)
end)

test("other symbologies, and what they cannot hold", function()
    local writer, reader = Kit.BarcodeWriter.New(), Kit.BarcodeReader.New()
    writer.Format = Kit.BarcodeFormat.Code128
    local result = reader:Decode(writer:Write("LANTERN-42", 300, 80))
    test.Equal({result.Text, result.Format}, {"LANTERN-42", Kit.BarcodeFormat.Code128})
    writer.Format = Kit.BarcodeFormat.Ean13
    test.Raises("cannot be written as EAN-13", function() writer:Write("not digits", 300, 80) end)
    writer.Format = Kit.BarcodeFormat.QrCode
    writer.ErrorCorrection = Kit.QrCode.ErrorCorrectionLevel.H
    test.Raises("too few", function() writer:Write(texts[2], 10, 10) end)
end)
