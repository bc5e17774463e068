-- The loading screen stands still, then its bar and its text change, and then it stands still again.
function Main()
    local frames = 0
    UpdateBeat:Add(function()
        frames = frames + 1
        if frames == 10 then
            Loading.SetProgress(1)
            Loading.SetLoadingText("Almost there")
        end
        if frames == 15 then print "drawn" end
    end)
end
