local test = require "Scenario"
local String, IO, DateTime = Stdlib.String, Stdlib.IO, Stdlib.DateTime

test("lengths and positions count 16-bit units", function()
    test.Equal({String.Length "a😀中", String.IndexOf("a😀中", "中"), String.Substring("a😀中", 1, 2)}, {4, 3, "😀"})
    test.Raises("outside a text", String.Substring, "abc", 4)
end)

test("files are written, listed and read back", function()
    local folder = IO.Path.Combine(Engine.Application.PersistentDataPath, "saves")
    IO.File.WriteAllText(folder .. "/one.txt", "\239\187\191a")
    IO.File.AppendAllText(folder .. "/one.txt", "b")
    test.Equal(IO.Directory.GetFiles(folder):ToTable(), {folder .. "/one.txt"})
    test.Equal({IO.File.ReadAllText(folder .. "/one.txt"), IO.File.ReadAllBytes(folder .. "/one.txt").Length}, {"ab", 5})
    IO.Directory.Delete(folder, true)
    test.Raises("one.txt: No such file", IO.File.ReadAllText, folder .. "/one.txt")
end)

test("dates add, subtract and print", function()
    local leap = DateTime.FromUnixSeconds(951782400.25):ToUniversalTime()
    test.Equal((leap + 86400):ToString "yyyy/MM/dd HH:mm:ss.fff", "2000/03/01 00:00:00.250")
    test.Equal({DateTime.New(2024, 1, 2) - DateTime.New(2024, 1, 1, 23), leap < DateTime.Now, leap.Day}, {3600, true, 29})
    test.Raises("out of range", tostring, leap + 1e300)
end)
