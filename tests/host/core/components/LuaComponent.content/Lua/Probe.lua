-- A component script whose result the scenario chooses.
return NextInstance()
