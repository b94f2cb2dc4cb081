<h3>[%POSITION]</h3>
