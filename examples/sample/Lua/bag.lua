-- Brings Assets/UI/Windows/BagWnd.prefab to life: a list of ten thousand lanterns, and the game's address as a
-- QR code that a phone's camera can read.
local languages = require "languages"
local UI = Engine.UI

local bag = {ADDRESS = "https://lantern-lake.example/play", COUNT = 10000}

-- Lanterns come in six soft colours, in turn.
local TINTS = {}
for index, hex in ipairs {"#FFFFFF", "#FFD0D8", "#D8E4FF", "#D4FFE0", "#FFF0B8", "#E8D4FF"} do
    TINTS[index] = Engine.Color.Parse(hex)
end

local function tint(index)
    return TINTS[index % #TINTS + 1]
end

local function fill(item, index)
    local transform = item.Transform
    transform:Find("Icon"):GetComponent(UI.Image).Color = tint(index)
    transform:Find("Number"):GetComponent(UI.Text).Text = tostring(index + 1)
end

function bag.Open()
    if bag.root then
        bag.root:SetActive(true)
        return
    end
    bag.root = UIManager.Instance:CreateUI("Bag", Client.Game.MainCanvas)
    local panel = bag.root.Transform:Find("Panel")
    local function find(path, class) return panel:Find(path):GetComponent(class) end

    find("Count", UI.Text).Text = languages.Translate("%d 盏天灯", bag.COUNT)
    bag.code = BarcodeKit.BarcodeWriter.New():Write(bag.ADDRESS, 224, 224)
    find("Code", UI.RawImage).Texture = bag.code

    bag.list = find("Items", LoopVerticalScrollRectEx)
    bag.list:SetRefreshCallback(fill)
    bag.list:RefillCells()

    local function close() bag.root:SetActive(false) end
    find("Close", UI.Button).OnClick:AddListener(close)
    bag.root.Transform:Find("Shade"):GetComponent(UI.Button).OnClick:AddListener(close)
end

-- What a camera would read from the code on the screen, or nil.
function bag.ReadCode()
    local result = BarcodeKit.BarcodeReader.New():Decode(Engine.Screen.Capture())
    return result and result.Text
end

return bag
