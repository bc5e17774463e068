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
    writer.Margin = 2000000000
    test.Raises("too few for a margin of 2000000000", function() writer:Write(texts[2], 300, 300) end)
end)

test("an error quotes the text it could not write in one short line, and says what is wrong with it", function()
    local writer = Kit.BarcodeWriter.New()
    local cases = {
        {"ab\0cd", 10, [[10x10 pixels are too few for "ab\x00cd"]]},
        {"\255\254", 200, [["\xFF\xFE" cannot be written as a barcode: it is not valid UTF-8]]},
        {("x"):rep(3000000), 10, '"' .. ("x"):rep(80) .. '..." cannot be written as QRCode: Data too big'},
    }
    for _, case in ipairs(cases) do
        local text, size, expected = unpack(case)
        local ok, message = pcall(writer.Encode, writer, text, size, size)
        test.Equal({ok, message}, {false, expected}, expected:sub(1, 40))
    end
end)

-- Two codes side by side on white.
local function sheet(left, right)
    local writer, picture = Kit.BarcodeWriter.New(), Engine.Texture.New(320, 160)
    picture:Fill(Engine.Color.White)
    for index, text in ipairs {left, right} do
        local code = writer:Write(text, 150, 150)
        for y = 0, 149 do
            for x = 0, 149 do picture:SetPixel((index - 1) * 165 + x + 5, y + 5, code:GetPixel(x, y)) end
        end
    end
    return picture
end

test("the modules of a code, its QR writer and reader, and a sheet of several codes", function()
    local matrix = Kit.BarcodeWriter.New():Encode(texts[2], 120, 120)
    local texture = matrix:ToTexture()
    test.Equal({matrix.Width, matrix.Height, matrix:Get(0, 0), matrix:Get(-1, 5)}, {120, 120, false, false})
    test.Raises("cannot be -1x5", Kit.Common.BitMatrix.New, -1, 5)
    for _, at in ipairs {{20, 20}, {60, 60}, {100, 30}} do
        test.Equal(matrix:Get(at[1], at[2]), texture:GetPixel(at[1], at[2]).r == 0, at[1])
    end
    test.Equal(Kit.BarcodeReader.New():Decode(texture).Text, texts[2])

    local writer = Kit.QrCode.QrCodeWriter.New()
    local options = Kit.Common.EncodingOptions.New()
    options.Width, options.Height = 180, 180
    writer.Options, writer.ErrorCorrection = options, Kit.QrCode.ErrorCorrectionLevel.H
    local code = writer:Write(texts[1])
    test.Equal({code.Width, code.Height}, {180, 180})
    local qr = Kit.QrCode.QrCodeReader.New()
    test.Equal(qr:Decode(code).Text, texts[1])
    local linear = Kit.BarcodeWriter.New()
    linear.Format = Kit.BarcodeFormat.Code128
    test.Equal(qr:Decode(linear:Write("LANTERN-42", 300, 80)), nil)

    local both = Kit.Multi.MultiBarcodeReader.New():DecodeMultiple(sheet("left", "right"))
    local found = {}
    for i = 0, both.Length - 1 do found[#found + 1] = both[i].Text end
    table.sort(found)
    test.Equal(found, {"left", "right"})
end)

test("a luminance source is cropped to one code, and inverted", function()
    local source = Kit.Common.LuminanceSource.FromTexture(sheet("left", "right"))
    test.Equal({source.Width, source.Height, source:GetLuminance(0, 0)}, {320, 160, 255})
    local right = source:Crop(160, 0, 160, 160)
    test.Equal({right.Width, right.Height}, {160, 160})
    test.Equal(Kit.BarcodeReader.New():Decode(right).Text, "right")
    test.Equal(right:Invert():GetLuminance(0, 0), 0)
    test.Equal(source:Crop(300, 150, 100, 100).Width, 20)
    -- Its far corner past the largest number.
    test.Equal(source:Crop(100, 0, 2147483647, 2147483647).Width, 220)
end)
