return "bag"
