<option value="[%VALUE]" selected="selected">[%TEXT]</option>
